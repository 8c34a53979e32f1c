/*
 * Writes the measured words as tab-separated files: the full table, with the summary's lines as
 * '#' lines above the header, and the list of letters. Each function checks the stream only after
 * writing, and throws if opening or any write failed.
 */
#include "ResultTables.h"

#include "WriteSpaced.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

void WriteTable(const std::vector<WordResult>& all, const std::string& summary, const std::string& path)
{
    std::ofstream table(path);
    std::istringstream s(summary);
    for (std::string line; std::getline(s, line);)
        table << "# " << line << "\n";
    table << "line\tword\ttext\toverlap\tdots\tworst dot\tjoin gap\tjoin overlap\tnext word shared\tgap to next"
             "\tfont's gap\tgiven rows\tglyphs\tmarks (letter glyph, code, distance)\n";
    const auto writeGlyph = [](std::ostream& out, int glyph) { out << glyph; };
    for (const WordResult& r : all) {
        table << r.line << '\t' << r.word << '\t' << Utf8(r.text) << '\t' << r.overlap << '\t' << r.dots.size()
              << '\t' << WorstDot(r) << '\t' << r.joinGap << '\t' << r.joinOverlap << '\t' << r.collision << '\t';
        // The gap and the font's gap are set together and only when the next word of the line was
        // measured. The gap is marked " joined" when no space parts the two words. Otherwise both
        // columns are left empty by this tab and the one after the branch.
        if (r.gap)
            table << std::lround(*r.gap) << (r.spaced ? "" : " joined") << '\t' << std::lround(*r.fontGap);
        else
            table << '\t';
        table << '\t';
        WriteSpaced(table, r.givenRows, writeGlyph);
        table << '\t';
        WriteSpaced(table, r.glyphs, writeGlyph);
        table << '\t';
        WriteSpaced(table, r.dots, [](std::ostream& out, const DotResult& d) {
            // Each mark is written as glyph:U+code:distance, with "g" for a given row. The stream
            // goes back to decimal after the code so the distance is not written in hex.
            out << d.glyph << ":U+" << std::hex << std::uppercase << static_cast<int>(d.code) << std::dec
                << std::nouppercase << ':' << std::lround(d.distance) << (d.given ? "g" : "");
        });
        table << "\n";
    }
    if (!table)
        throw std::runtime_error("cannot write " + path);
}

// Takes one glyph per letter of the word, so `i` is also the letter's index in the text.
void WriteLetters(const std::vector<WordResult>& all, const std::string& path)
{
    std::ofstream out(path);
    out << "glyph\tword\tindex\n";
    for (const WordResult& r : all)
        for (std::size_t i = 0; i < r.glyphs.size(); ++i)
            out << r.glyphs[i] << '\t' << Utf8(r.text) << '\t' << i << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + path);
}
