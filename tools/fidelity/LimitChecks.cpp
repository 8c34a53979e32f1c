/*
 * Holds the command line's limits against the measured words and gathers one message per broken
 * limit, in order: the corpus means, then each word, then the medians, then the missing letter
 * forms. A negative limit, the default, switches its check off. Exceptions are keyed by the word's
 * text as typed, so one exception excuses every occurrence of that word.
 */
#include "LimitChecks.h"

#include "LetterForms.h"

#include <algorithm>

namespace {

// "line L word W (text)": where a word stands in the corpus.
QString WordPlace(const WordResult& r)
{
    return QString::asprintf("line %d word %d (%s)", r.line, r.word, Utf8(r.text).c_str());
}

void CheckWholeCorpus(const FidelityOptions& o, const CorpusSummary& s, QStringList& broken)
{
    if (o.minMean >= 0 && s.meanOverlap < o.minMean)
        broken.push_back(QString::asprintf("mean overlap %.3f is below %.3f", s.meanOverlap, o.minMean));
    if (o.minMedian >= 0 && s.medianOverlap < o.minMedian)
        broken.push_back(QString::asprintf("median overlap %.3f is below %.3f", s.medianOverlap, o.minMedian));
}

void CheckEachWord(const FidelityOptions& o, const std::vector<WordResult>& all, QStringList& broken)
{
    for (const WordResult& r : all) {
        // A word holding a letter whose row is given uses --floor alone; any other word uses the
        // stricter of the two. With --floor 0.6 and --designed-floor 0.7, such a word needs 0.7.
        // With --floor off and --designed-floor 0.7, it still needs 0.7.
        const double floor = r.givenLetter ? o.floor : std::max(o.floor, o.designedFloor);
        if (floor >= 0 && r.overlap < floor && !o.allowed.count(r.text))
            broken.push_back(WordPlace(r) + QString::asprintf(" overlaps %.3f, below %.3f", r.overlap, floor));
    }
    for (const WordResult& r : all)
        for (const DotResult& d : r.dots)
            if (o.maxDot >= 0 && !d.given && d.distance > o.maxDot && !o.allowedMarks.count(r.text))
                broken.push_back(WordPlace(r) + QString::asprintf(": the mark of U+%04X (glyph %d) lies %.0f units off",
                                                                  d.code, d.glyph, d.distance));
    for (const WordResult& r : all)
        if (o.maxShared >= 0 && r.collision > o.maxShared && !o.allowedShared.count(r.text + u' ' + r.nextText))
            broken.push_back(WordPlace(r) + QString::asprintf(" shares %.3f of its ink with the next", r.collision));
    for (const WordResult& r : all)
        if (o.maxJoinGap >= 0 && r.joinGap > o.maxJoinGap && !o.allowedJoinGaps.count(r.text))
            broken.push_back(WordPlace(r) +
                             QString::asprintf(" has a join gap of %.0f units, above %.0f", r.joinGap, o.maxJoinGap));
}

void CheckMedians(const FidelityOptions& o, const CorpusSummary& s, QStringList& broken)
{
    if (o.maxGivenDotMedian >= 0 && s.medianDotGiven > o.maxGivenDotMedian)
        broken.push_back(QString::asprintf("the median distance of the marks of given rows, %.0f units, is above %.0f",
                                           s.medianDotGiven, o.maxGivenDotMedian));
    // With --min-gap-share 0.8 and a font median gap of 300 units, a median gap below 240 breaks
    // the limit.
    if (o.minGapShare >= 0 && s.medianWordGap < o.minGapShare * s.medianFontWordGap)
        broken.push_back(QString::asprintf("the median gap between words, %.0f units, is below %.2f of the font's %.0f",
                                           s.medianWordGap, o.minGapShare, s.medianFontWordGap));
}

} // namespace

QStringList BrokenLimits(const FidelityOptions& o, const std::vector<WordResult>& all, const CorpusSummary& summary)
{
    QStringList broken;
    CheckWholeCorpus(o, summary, broken);
    CheckEachWord(o, all, broken);
    CheckMedians(o, summary, broken);
    // An empty --every-form asks for no letters and so adds nothing.
    for (const std::string& form : MissingForms(all, o.everyForm))
        broken.push_back(QString::fromStdString("no word of the corpus shows " + form));
    return broken;
}
