#pragma once
// Words that show every kashida form. For each range of letter glyphs that the
// joining toggle turns into a kashida form, the first short text (in a fixed
// order of candidates) that reaches a letter of that range the way a user
// does: composed, the letter before it perhaps joined by a kashida first (so
// that the letter takes its form after a kashida), the letter perhaps stepped
// through its variants, and then its own join made. Then one case per variant
// of the kashida form that the variant cycling reaches from there. The words
// come from the engine's own operations, so they follow its tables.
#include "engine/FixedSizeView.h"

#include <string>
#include <vector>

struct KashidaWord {
    std::u16string text;          // one joined word (a non-joining letter may end it)
    int letterIndex = 0;          // the letter whose join with the next is made
    bool previousJoined = false;  // the letter before it is joined by a kashida first
    int plainSteps = 0;           // variant cycles of the letter before its join is made
    int plainGlyph = 0;           // the letter's glyph then
    int variantSteps = 0;         // variant cycles after the join is made
    int kashidaGlyph = 0;         // the letter's glyph after them
};

// The cases, ordered by the toggle's tables and then by variant.
const std::vector<KashidaWord>& KashidaWords();

// The case's text with its letter replaced by each other letter of the
// letter's group: the same glyphs, other dots and marks.
std::vector<std::u16string> SiblingTexts(const KashidaWord& word);

// Composes text at `at` (the pen's start at the word's right end, on the
// baseline) into view as new words and returns the index of the first.
int ComposeKashidaText(FixedSizeView& view, const std::u16string& text, DocumentPoint at);

// Brings a word composed from the case's text to the moment before its
// letter's join is made: the letter before it joined, the letter stepped
// through its variants. False when the letter does not then have the case's
// plain glyph.
bool PrepareKashidaJoin(FixedSizeView& view, int wordIndex, const KashidaWord& word);

// Makes the letter's join, as a Ctrl+right-click in Change-Letters mode does,
// and steps it to the case's variant, as right-clicks do. False when the
// letter does not end on the case's glyph.
bool MakeKashidaJoin(FixedSizeView& view, int wordIndex, const KashidaWord& word);
