/*
 * Reduces a corpus's per-word results to one CorpusSummary and renders it as text. Summarise walks
 * the words once, collecting values into vectors and counting threshold crossings, then reduces
 * each vector with Median, Mean or Worst. SummaryText only formats the finished figures, adding
 * the breakdown of low-overlap words by the given rows they hold.
 */
#include "CorpusSummary.h"

#include "InkMeasures.h"
#include "WriteSpaced.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace {

double Mean(const std::vector<double>& v)
{
    // An empty vector gives 0 rather than a division by zero. Worst below follows the same rule.
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

double Worst(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); }

// The upper of the two middle values; 0 when empty.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    // Sorts its own copy, so the caller's order is kept. {1, 2, 3, 4} gives 3.
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

CorpusSummary Summarise(const std::vector<WordResult>& all)
{
    CorpusSummary s;
    std::vector<double> overlaps, longOverlaps, dotsFree, dotsGiven, gaps, wordGaps, fontWordGaps;
    int below07 = 0;
    for (const WordResult& r : all) {
        overlaps.push_back(r.overlap);
        // Only words whose text has a size over one enter the long-word median.
        if (r.text.size() > 1)
            longOverlaps.push_back(r.overlap);
        // fontGap is read without a check, so it must hold a value whenever gap does and the word
        // is spaced.
        if (r.gap && r.spaced) {
            wordGaps.push_back(*r.gap);
            fontWordGaps.push_back(*r.fontGap);
        }
        // Each comparison adds 0 or 1. sharing counts any shared ink, while collisions counts only
        // shares over 0.02.
        s.sharing += r.collision > 0;
        below07 += r.overlap < 0.7;
        s.below05 += r.overlap < 0.5;
        // Words below 0.5 that hold no given row count in below05 only, not in the breakdown by
        // rows.
        if (r.overlap < 0.5 && !r.givenRows.empty()) {
            ++s.below05Given;
            ++s.below05ByRows[r.givenRows];
        }
        for (const DotResult& d : r.dots)
            (d.given ? dotsGiven : dotsFree).push_back(d.distance);
        gaps.push_back(r.joinGap);
        s.joinsGapped += r.joinGap > kCell;
        s.collisions += r.collision > 0.02;
    }
    s.words = all.size();
    s.medianOverlap = Median(overlaps);
    s.meanOverlap = Mean(overlaps);
    s.medianLongOverlap = Median(longOverlaps);
    // Guarded so an empty corpus gives 0 instead of dividing by zero.
    s.shareBelow07 = all.empty() ? 0.0 : static_cast<double>(below07) / all.size();
    s.dotsFree = dotsFree.size();
    s.medianDotFree = Median(dotsFree);
    s.worstDotFree = Worst(dotsFree);
    s.dotsGiven = dotsGiven.size();
    s.medianDotGiven = Median(dotsGiven);
    s.worstDotGiven = Worst(dotsGiven);
    s.worstJoinGap = Worst(gaps);
    s.wordGaps = wordGaps.size();
    s.medianWordGap = Median(wordGaps);
    s.medianFontWordGap = Median(fontWordGaps);
    return s;
}

std::string SummaryText(const CorpusSummary& s)
{
    std::ostringstream text;
    text << "words " << s.words << "\n"
         << "median overlap " << s.medianOverlap << "\n"
         << "mean overlap " << s.meanOverlap << "\n"
         << "median overlap of words of two or more letters " << s.medianLongOverlap << "\n"
         << "share below 0.7 " << s.shareBelow07 << "\n"
         << "words below 0.5 " << s.below05 << ", of which " << s.below05Given << " hold a given row\n";
    // The row sets come out in the map's order, which compares the sets element by element. Each
    // set is written as its glyph numbers.
    for (const auto& [rows, count] : s.below05ByRows) {
        text << "  " << count << " holding given rows ";
        WriteSpaced(text, rows, [](std::ostream& out, int glyph) { out << glyph; });
        text << "\n";
    }
    text << "dots of other rows: " << s.dotsFree << ", median " << s.medianDotFree << ", worst " << s.worstDotFree
         << " design units\n"
         << "dots of given rows: " << s.dotsGiven << ", median " << s.medianDotGiven << ", worst " << s.worstDotGiven
         << " design units\n"
         << "words with a join gap over " << kCell << " units " << s.joinsGapped << ", worst gap " << s.worstJoinGap
         << " design units\n"
         << "words sharing over 2% ink with the next " << s.collisions << ", any ink " << s.sharing << "\n"
         << "gaps between words a space parts: " << s.wordGaps << ", median " << s.medianWordGap
         << ", the font's median " << s.medianFontWordGap << " design units\n";
    return text.str();
}
