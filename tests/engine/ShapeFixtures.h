#pragma once
// Small words built in code for the shape-change tests: letters with a code,
// a glyph and a position class, measured at one size and chained from the
// leftmost letter by the chaining rule, written out here on its own so that
// the tests do not check the engine against itself.
#include "engine/GlyphMetricsTable.h"
#include "FakeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

struct TestLetter {
    int code;
    int glyph;
    int positionClass;
    bool changeable = false;
};

inline constexpr float kTestSize = 0.04f;

// x of R placed after L: (L.x + L.exitDx) + R.entryDx, float32 in that order.
inline float ChainedX(const Letters& left, const GlyphMetrics& right)
{
    return (left.m_x + left.m_metrics.exitDx) + right.entryDx;
}

inline float ChainedY(const Letters& left, const GlyphMetrics& right)
{
    return (left.m_y + left.m_metrics.exitDy) + right.entryDy;
}

// Appends a word of the given letters (reading order) to the view's words,
// measured at kTestSize, its last letter with its entry point at (x, baseline)
// and the others chained from it.
inline Word& AddWord(CEngineView& view, std::initializer_list<TestLetter> given,
                     float x = 700.0f, float baseline = 300.0f)
{
    Word* word = new Word;
    const int wordIndex = view.m_words.Add(word);
    for (const TestLetter& entry : given) {
        Letters* letter = new Letters;
        letter->m_code = entry.code;
        letter->m_glyph = entry.glyph;
        letter->m_positionClass = entry.positionClass;
        letter->m_changeable = entry.changeable;
        letter->m_size = kTestSize;
        letter->m_metrics = GetGlyphMetrics(entry.glyph, kTestSize);
        letter->m_wordIndex = wordIndex;
        letter->m_indexInWord = word->m_letters.Add(letter);
    }
    const int last = word->m_letters.GetUpperBound();
    if (last >= 0) {
        Letters& leftmost = *word->m_letters[last];
        leftmost.m_x = x + leftmost.m_metrics.entryDx;
        leftmost.m_y = baseline + leftmost.m_metrics.entryDy;
    }
    for (int k = last - 1; k >= 0; --k) {
        Letters& letter = *word->m_letters[k];
        letter.m_x = ChainedX(*word->m_letters[k + 1], letter.m_metrics);
        letter.m_y = ChainedY(*word->m_letters[k + 1], letter.m_metrics);
    }
    return *word;
}

// Attaches a mark a little above the letter's box.
inline void GiveMark(Letters& letter, float dx = 3.0f, float dy = -12.0f)
{
    letter.m_hasMark = true;
    letter.m_markGlyph = 1793;
    letter.m_markSize = letter.m_size;
    letter.m_markX = letter.m_x + dx;
    letter.m_markY = letter.m_y + dy;
}

inline float CentreX(const Letters& letter)
{
    return letter.m_metrics.width * 0.5f + letter.m_x;
}

inline float CentreY(const Letters& letter)
{
    return letter.m_metrics.height * 0.5f + letter.m_y;
}

// Whether a mark kept its offset from its letter's box centre, given the mark
// and the centre before a re-lay.
inline ::testing::AssertionResult MarkKeptItsPlace(const Letters& letter, float oldMarkX, float oldMarkY,
                                                   float oldCentreX, float oldCentreY)
{
    const float dx = (letter.m_markX - CentreX(letter)) - (oldMarkX - oldCentreX);
    const float dy = (letter.m_markY - CentreY(letter)) - (oldMarkY - oldCentreY);
    if (std::fabs(dx) <= 1e-3f && std::fabs(dy) <= 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the mark moved " << dx << ", " << dy << " away from its letter";
}

inline int SnapshotCount(const CEngineView& view)
{
    return view.m_undoStack.GetSize();
}
