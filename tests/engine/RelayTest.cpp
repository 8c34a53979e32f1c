// The re-lay helpers: the chaining rule from an anchor, and marks that move
// with the centre of their letter's box.
#include "ShapeFixtures.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/Relay.h"

#include <gtest/gtest.h>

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

TEST(Relay, MarksMoveAsFarAsTheirLetterCentres)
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
    EXPECT_EQ(moved.m_prevCenterX, CentreX(moved));
    EXPECT_EQ(moved.m_prevCenterY, CentreY(moved));
    moved.m_x += 40.0f;
    moved.m_y += 10.0f;
    MoveMarksWithLetters(word);

    EXPECT_FLOAT_EQ(moved.m_markX, markX + 40.0f);
    EXPECT_FLOAT_EQ(moved.m_markY, markY + 10.0f);
    EXPECT_EQ(still.m_markX, stillMarkX); // a letter that stays keeps its mark exactly
    EXPECT_EQ(still.m_markY, stillMarkY);
}

// Near the page origin a mark must still move by its letter's shift, not by
// the ratio of the centres (which flings it off the page or the wrong way).
TEST(Relay, AMarkNearThePageOriginMovesByItsLettersShift)
{
    struct Case {
        const char* why;
        float oldCx, oldCy; // the letter's box centre before the move
    };
    const Case cases[] = {
        {"centre x at the origin", 0.0f, 20.0f},
        {"centre y at the origin", 10.0f, 0.0f},
        {"negative zero", -0.0f, -0.0f},
        {"centre y one unit below the top edge", 300.0f, 1.0f},
        {"centre x a few thousandths from the left edge", 0.004f, 300.0f},
        {"far from the origin", 9000.0f, 7000.0f},
    };
    for (const Case& c : cases) {
        Letters letter;
        letter.m_hasMark = true;
        letter.m_metrics.width = 4.0f;
        letter.m_metrics.height = 6.0f;
        letter.m_x = c.oldCx - 2.0f + 0.25f; // the letter moved a quarter right
        letter.m_y = c.oldCy - 3.0f + 0.5f;  // and half a unit down
        letter.m_markX = c.oldCx + 3.0f;
        letter.m_markY = c.oldCy + 16.5f;
        MoveMarkWithLetter(letter, c.oldCx, c.oldCy);
        EXPECT_NEAR(letter.m_markX - CentreX(letter), 3.0f, 1e-3f) << c.why;
        EXPECT_NEAR(letter.m_markY - CentreY(letter), 16.5f, 1e-3f) << c.why;
    }
}

} // namespace
