// fidelity: composes a corpus with ComposeText, draws each word with the glyph
// outlines and holds it against the same word shaped by HarfBuzz with the
// Nastaliq font the glyph set is made from.
//
// Usage: kv_fidelity --font FILE --outlines lett_info.dat --corpus FILE
//                    [--given fixed_rows.txt] [--table OUT.tsv] [--sheet OUT.png]
//                    [--min-median X] [--min-mean X] [--floor X] [--designed-floor X] [--max-dot UNITS]
//                    [--allow TEXT]... [--allow-mark TEXT]... [--every-form LETTERS]
//                    [--max-given-dot-median UNITS] [--max-shared-ink SHARE] [--allow-shared "TEXT NEXT"]... [--min-gap-share X]
//                    [--letters OUT.tsv]
// Per word: ink overlap (intersection over union after aligning the two inks),
// the distance of each dot or mark from the font's (relative to its letter's
// ink; a gaf's bar, which the font draws as part of the letter, from the ink
// its gaf has beyond its kaf), ink gaps and overlaps at joins, and ink shared
// with the next word, and the gap between its ink and the next word's beside
// the font's gap between the same two words.
// With the limits given it exits 1 when one is broken; --allow names a word
// (as typed, UTF-8) that may fall below --floor; --designed-floor is the
// floor of the words that hold no letter whose row is given (a given mark
// does not count: the letters around it have boxes of their own; needs
// --given); --allow-mark names a word whose marks may lie further off than
// --max-dot. Words with a character the font lacks (Latin digits and signs)
// are left out.
// --every-form names letters (UTF-8, spaces ignored) that the corpus must show
// in every form they take: a joining letter isolated, initial, medial and
// final; a letter that ends its group isolated and final; any other alone. It
// exits 1 and names each form that no word shows.
// --max-given-dot-median is the largest median distance of the dots and marks
// of letters whose rows are given (needs --given). --max-shared-ink is the largest share of ink a word may have in common with
// the next, save the pairs --allow-shared names (the word and the next, parted
// by one space, as typed in UTF-8); --min-gap-share the least
// median gap between words that a space parts, as a share of the font's
// median gap between the same words.
// --letters writes one line per letter of the compared words: its glyph, the
// word as typed and the letter's index in it (from 0, in typing order); the
// glyph set picks from it the font glyph each glyph id is drawn from
// (tools/glyphset/make_glyphset.py --contexts).
#include "CorpusSummary.h"
#include "FidelityOptions.h"
#include "FontWords.h"
#include "LimitChecks.h"
#include "ResultTables.h"
#include "WordMeasures.h"
#include "WorstWordsSheet.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The ids of the rows kept exactly as designed: the first number of each line.
std::set<int> GivenRows(const std::string& path)
{
    std::set<int> ids;
    if (path.empty())
        return ids;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            ids.insert(std::atoi(line.c_str()));
    return ids;
}

void WriteOutputs(const FidelityOptions& o, const std::vector<WordResult>& all, const std::string& summary)
{
    if (!o.table.empty())
        WriteTable(all, summary, o.table);
    if (!o.letters.empty())
        WriteLetters(all, o.letters);
    if (!o.sheet.empty())
        WriteWorstWordsSheet(all, o.sheet);
}

int Run(const FidelityOptions& o)
{
    const FontWords fontWords(o.font);
    const std::string outlines = ReadFile(o.outlines);
    const std::set<int> given = GivenRows(o.given);
    const std::vector<WordResult> all = MeasureCorpus(fontWords, outlines, given, ReadFile(o.corpus));
    const CorpusSummary summary = Summarise(all);
    const std::string summaryText = SummaryText(summary);
    std::fputs(summaryText.c_str(), stdout);
    WriteOutputs(o, all, summaryText);
    const QStringList broken = BrokenLimits(o, all, summary);
    for (const QString& line : broken)
        std::printf("FAIL: %s\n", line.toUtf8().constData());
    return broken.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    try {
        const FidelityOptions options = ParseFidelityOptions(std::vector<std::string>(argv + 1, argv + argc));
        return Run(options);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "kv_fidelity: %s\n%s", e.what(), FidelityUsage().c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kv_fidelity: %s\n", e.what());
        return 2;
    }
}
