#pragma once
// The figures of a whole corpus's words, and their text.
#include "WordMeasures.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct CorpusSummary {
    std::size_t words = 0;
    double medianOverlap = 0, meanOverlap = 0;
    double medianLongOverlap = 0; // of the words of two or more letters
    double shareBelow07 = 0;
    int below05 = 0, below05Given = 0;
    std::map<std::set<int>, int> below05ByRows; // words below 0.5 by the given rows they hold
    std::size_t dotsFree = 0, dotsGiven = 0; // dots and marks of the rows not given and given
    double medianDotFree = 0, worstDotFree = 0, medianDotGiven = 0, worstDotGiven = 0;
    int joinsGapped = 0; // words with a join gap over one cell
    double worstJoinGap = 0;
    int collisions = 0, sharing = 0; // words sharing over 2% and any ink with the next
    std::size_t wordGaps = 0;        // gaps between words a space parts
    double medianWordGap = 0, medianFontWordGap = 0;
};

CorpusSummary Summarise(const std::vector<WordResult>& all);

// The summary as lines of text, each ending in a newline.
std::string SummaryText(const CorpusSummary& s);
