#pragma once
// Each word of a corpus composed with the engine and held against the same
// word shaped with the font: ink overlap, dot and mark distances, join gaps
// and the word's ink beside the next word's.
#include <QPainterPath>

#include <optional>
#include <set>
#include <string>
#include <vector>

class FontWords;

struct DotResult {
    double distance;
    bool given;
    int glyph;
    char16_t code;
};

struct WordResult {
    int line;
    int word;
    std::u16string text;
    double overlap = 0;
    std::vector<DotResult> dots;
    double joinGap = 0;     // largest ink gap between joined letters, design units
    double joinOverlap = 0; // largest shared ink of joined letters, share of the smaller
    double collision = 0;   // ink shared with the next word, share of the smaller
    std::u16string nextText; // the next word's letters, empty for the last word of a line
    // Ink gap to the next word, from this word's left ink edge to the next's
    // right one, and the font's between the same words (design units); unset
    // for the last word of a line.
    std::optional<double> gap, fontGap;
    bool spaced = false; // a space parts this word from the next
    std::set<int> givenRows; // glyphs of the word and its marks whose rows are given
    // A letter's own row is given: its box and joins, not the letter boxes
    // chosen around a given mark, may force the word off the font's.
    bool givenLetter = false;
    std::vector<int> glyphs; // the letters' glyphs, right to left
    QPainterPath ours, font; // aligned, for the sheet
};

// The words of every line of `corpus` (UTF-8; empty lines and lines that
// begin with '#' skipped) composed with the glyph outline text `outlineText` and
// measured against `font`; `given` are the ids of the given rows. Words with
// a character the font lacks (Latin digits and signs) are left out.
std::vector<WordResult> MeasureCorpus(const FontWords& font, const std::string& outlineText, const std::set<int>& given,
                                      const std::string& corpus);

// The largest distance of a word's dots and marks from the font's; 0 without any.
double WorstDot(const WordResult& r);

std::string Utf8(const std::u16string& s);
