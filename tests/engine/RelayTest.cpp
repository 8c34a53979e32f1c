// The re-lay helpers: the chaining rule from an anchor, and marks that follow
// the centre of their letter's box by ratio from the page origin.
#include "ShapeFixtures.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/Relay.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int Beh = 0x0628;
constexpr int Alef = 0x0627;

TEST(Relay, ChainFromMovesOnlyLettersBeforeTheAnchor)
{
    FakeView view;
    // Four letters with rows of their own so the offsets differ.
    Word& word = AddWord(view, {{Beh, 1400, PositionInitial},
                                {Beh, 719, PositionMedial},
                                {Beh, 1816, PositionMedial},
                                {Alef, 325, PositionFinal}});
    for (Letters* letter : word.m_letters) {
        letter->m_x += 50.0f; // every letter away from its chained place
        letter->m_y -= 7.0f;
    }
    word.m_letters[2]->m_locked = true;
    word.m_letters[1]->m_deleted = true;
    const float x2 = word.m_letters[2]->m_x, y2 = word.m_letters[2]->m_y;
    const float x3 = word.m_letters[3]->m_x, y3 = word.m_letters[3]->m_y;

    ChainFrom(word, 2);

    EXPECT_EQ(word.m_letters[3]->m_x, x3);
    EXPECT_EQ(word.m_letters[3]->m_y, y3);
    EXPECT_EQ(word.m_letters[2]->m_x, x2);
    EXPECT_EQ(word.m_letters[2]->m_y, y2);
    for (int k = 1; k >= 0; --k) {
        const Letters& left = *word.m_letters[k + 1];
        const Letters& right = *word.m_letters[k];
        EXPECT_EQ(right.m_x, ChainedX(left, right.m_metrics)) << k;
        EXPECT_EQ(right.m_y, ChainedY(left, right.m_metrics)) << k;
    }
    EXPECT_TRUE(word.m_letters[1]->m_deleted); // placed like any other, still deleted
}

TEST(Relay, ChainFromTheFirstLetterMovesNothing)
{
    FakeView view;
    Word& word = AddWord(view, {{Beh, 1400, PositionInitial}, {Alef, 325, PositionFinal}});
    word.m_letters[0]->m_x = 1.0f;
    ChainFrom(word, 0);
    EXPECT_EQ(word.m_letters[0]->m_x, 1.0f);
}

TEST(Relay, RefreshMetricsMeasuresTheGlyphAtTheLetterSize)
{
    Letters letter;
    letter.m_glyph = 1409;
    letter.m_size = 0.07f;
    RefreshMetrics(letter);
    const GlyphMetrics expected = GetGlyphMetrics(1409, 0.07f);
    EXPECT_EQ(letter.m_metrics.width, expected.width);
    EXPECT_EQ(letter.m_metrics.exitDy, expected.exitDy);
    letter.m_glyph = GlyphIdNone;
    RefreshMetrics(letter);
    EXPECT_EQ(letter.m_metrics.width, 0.0f);
}

TEST(Relay, MarksScaleByTheRatioOfCentresNotTheirDifference)
{
    FakeView view;
    Word& word = AddWord(view, {{Beh, 1400, PositionInitial}, {Alef, 325, PositionFinal}});
    Letters& moved = *word.m_letters[0];
    Letters& still = *word.m_letters[1];
    GiveMark(moved);
    GiveMark(still);
    still.m_markDeleted = true; // not consulted
    const float markX = moved.m_markX, markY = moved.m_markY;
    const float stillMarkX = still.m_markX, stillMarkY = still.m_markY;

    SaveMarkCentres(word);
    const float oldCx = CentreX(moved), oldCy = CentreY(moved);
    EXPECT_EQ(moved.m_prevCenterX, oldCx);
    EXPECT_EQ(moved.m_prevCenterY, oldCy);
    moved.m_x += 40.0f;
    moved.m_y += 10.0f;
    RescaleMarks(word);

    EXPECT_EQ(moved.m_markX, (CentreX(moved) * markX) / oldCx);
    EXPECT_EQ(moved.m_markY, (CentreY(moved) * markY) / oldCy);
    EXPECT_NE(moved.m_markX - markX, 40.0f); // a ratio, not a shift
    EXPECT_FLOAT_EQ(still.m_markX, stillMarkX);
    EXPECT_FLOAT_EQ(still.m_markY, stillMarkY);
}

TEST(Relay, ZeroOldCentreKeepsThatMarkCoordinate)
{
    struct Case {
        const char* why;
        float oldCx, oldCy;
        bool xKept, yKept;
    };
    const Case cases[] = {
        {"x centre at the origin", 0.0f, 20.0f, true, false},
        {"y centre at the origin", 10.0f, 0.0f, false, true},
        {"both", 0.0f, 0.0f, true, true},
        {"negative zero", -0.0f, 20.0f, true, false},
    };
    for (const Case& c : cases) {
        Letters letter;
        letter.m_hasMark = true;
        letter.m_x = 5.0f;
        letter.m_y = 8.0f;
        letter.m_metrics.width = 4.0f;
        letter.m_metrics.height = 6.0f;
        letter.m_markX = 30.0f;
        letter.m_markY = 40.0f;
        RescaleMark(letter, c.oldCx, c.oldCy);
        EXPECT_TRUE(std::isfinite(letter.m_markX) && std::isfinite(letter.m_markY)) << c.why;
        EXPECT_EQ(letter.m_markX, c.xKept ? 30.0f : (7.0f * 30.0f) / c.oldCx) << c.why;
        EXPECT_EQ(letter.m_markY, c.yKept ? 40.0f : (11.0f * 40.0f) / c.oldCy) << c.why;
    }
}

} // namespace
