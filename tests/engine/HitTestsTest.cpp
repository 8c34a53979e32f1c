// The click tests: which word or mark a click hits. Edges are outside, the
// horizontally nearest centre wins, the earlier letter wins a tie, and
// locked, deleted and glyph-less letters are never hit.
#include "BoxFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct WordHitCase {
    const char* why;
    CPoint click;
    int expectedWordIndex;
};

// Word 0: one letter at x 100..140, y 100..140 (centre x 120).
// Word 1: one letter at x 110..170, y 120..130 (centre x 140), overlapping it.
// Words 2 and 3: one letter each at x 200..220, y 100..120, the same box.
class WordHitTest : public testing::TestWithParam<WordHitCase> {};

TEST_P(WordHitTest, PicksTheHorizontallyNearestCentre)
{
    FakeView view;
    AddBoxWord(view, {{100, 100, 40, 40}});
    AddBoxWord(view, {{110, 120, 60, 10}});
    AddBoxWord(view, {{200, 100, 20, 20}});
    AddBoxWord(view, {{200, 100, 20, 20}});
    view.m_lastClick = GetParam().click;
    EXPECT_EQ(view.HitTestWord(), GetParam().expectedWordIndex) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, WordHitTest,
    testing::Values(
        WordHitCase{"left edge is outside", {100, 110}, -1}, WordHitCase{"top edge is outside", {105, 100}, -1},
        WordHitCase{"right edge of word 0, inside word 1", {140, 125}, 1},
        WordHitCase{"bottom edge of word 1, inside word 0", {125, 130}, 0},
        WordHitCase{"just inside the left edge", {101, 110}, 0},
        // Word 0's centre (120) is 8 away, word 1's (140) 12; word 1's box is
        // vertically nearer, which does not count.
        WordHitCase{"nearer centre x wins", {128, 125}, 0},
        WordHitCase{"other side of the midpoint", {132, 125}, 1},
        // Both 10 away from the click: the earlier word wins.
        WordHitCase{"equal distance, earlier word", {130, 125}, 0},
        WordHitCase{"identical boxes, earlier word", {210, 110}, 2},
        WordHitCase{"empty page", {500, 500}, -1}));

TEST(HitTestWord, TruncatedDistancesTieAndTheEarlierLetterWins)
{
    FakeView view;
    // Centres 120.0 and 121.0; a click at 120.6 is 0.6 and 0.4 away, both 0.
    AddBoxWord(view, {{100, 100, 40, 40}});
    AddBoxWord(view, {{101, 100, 40, 40}});
    view.m_lastClick = {120, 110};
    EXPECT_EQ(view.HitTestWord(), 0);
}

TEST(HitTestWord, AnswersTheLettersOwnWordNumber)
{
    FakeView view;
    AddBoxWord(view, {{100, 100, 40, 40}}).m_letters[0]->m_wordIndex = 7;
    view.m_lastClick = {120, 120};
    EXPECT_EQ(view.HitTestWord(), 7);
}

TEST(HitTestWord, LockedDeletedAndGlyphlessLettersAreNeverHit)
{
    const std::function<void(Letters&)> makeUnhittable[] = {
        [](Letters& l) { l.m_locked = true; },
        [](Letters& l) { l.m_deleted = true; },
        [](Letters& l) { l.m_glyph = GlyphIdNone; },
    };
    for (const auto& change : makeUnhittable) {
        FakeView view;
        // The nearer letter is unhittable; the farther one under it is found.
        AddBoxWord(view, {{100, 100, 40, 40}});
        AddBoxWord(view, {{90, 100, 80, 40}});
        change(LetterAt(view, 0, 0));
        view.m_lastClick = {121, 120};
        EXPECT_EQ(view.HitTestWord(), 1);
        change(LetterAt(view, 1, 0));
        EXPECT_EQ(view.HitTestWord(), -1);
    }
}

TEST(HitTestMark, MeasuresTheMarkAtTheLettersSizeAndPicksTheNearest)
{
    FakeView view;
    Word& word = AddBoxWord(view, {{100, 100, 40, 40}, {60, 100, 40, 40}});
    Letters& first = *word.m_letters[0];
    Letters& second = *word.m_letters[1];
    AttachMarkAt(first, 100, 50);
    AttachMarkAt(second, 102, 50);
    // Drawn twice as large: the hit box still follows m_size.
    first.m_markSize = second.m_markSize = 2 * kBoxLetterSize;
    const float w = MarkMetrics(first).width;
    ASSERT_GT(w, 4.0f);

    view.m_lastClick = {static_cast<int>(100 + w - 1), 52};
    EXPECT_EQ(view.HitTestMark().indexInWord, 1) << "the later mark's centre is nearer";
    view.m_lastClick = {101, 52};
    EXPECT_EQ(view.HitTestMark().indexInWord, 0);
    view.m_lastClick = {100, 52};
    EXPECT_EQ(view.HitTestMark().indexInWord, -1) << "the left edge of the first mark, outside the second";
    view.m_lastClick = {static_cast<int>(102 + w) + 1, 52};
    EXPECT_EQ(view.HitTestMark().wordIndex, -1) << "beyond the box at m_size, inside the drawn one";
}

TEST(HitTestMark, MarksOfUnusableLettersAndHiddenOrDeletedMarksAreNeverHit)
{
    const std::function<void(Letters&)> makeUnhittable[] = {
        [](Letters& l) { l.m_locked = true; },
        [](Letters& l) { l.m_deleted = true; },
        [](Letters& l) { l.m_markHidden = true; },
        [](Letters& l) { l.m_markDeleted = true; },
        [](Letters& l) { l.m_markGlyph = GlyphIdNone; },
    };
    for (const auto& change : makeUnhittable) {
        FakeView view;
        AttachMarkAt(*AddBoxWord(view, {{100, 100, 40, 40}}).m_letters[0], 100, 50);
        view.m_lastClick = {102, 52};
        ASSERT_EQ(view.HitTestMark().wordIndex, 0);
        change(LetterAt(view, 0, 0));
        const LetterIds hit = view.HitTestMark();
        EXPECT_EQ(hit.wordIndex, -1);
        EXPECT_EQ(hit.indexInWord, -1);
    }
}

} // namespace
