// The bounds computations and DeselectAll's repaint area: which letters and
// marks each encloses, a letter at 0 enclosed like any other, and the client
// rectangle derived through the view's coordinate rule.
#include "BoxFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Bounds {
    float left, top, right, bottom;
};

void ExpectBounds(const CEngineView& view, Bounds expected, const char* why)
{
    EXPECT_EQ(view.m_selLeft, expected.left) << why;
    EXPECT_EQ(view.m_selTop, expected.top) << why;
    EXPECT_EQ(view.m_selRight, expected.right) << why;
    EXPECT_EQ(view.m_selBottom, expected.bottom) << why;
}

// A letter at the page's top-left corner followed by one further in and
// smaller: the first must not be taken for "no bound yet".
TEST(SelectionBounds, ALetterAtZeroIsEnclosedByEveryComputation)
{
    const std::function<void(FakeView&)> compute[] = {
        [](FakeView& v) { v.ComputeSelectionBounds(); },
        [](FakeView& v) {
            v.m_hasSelection = true;
            v.ComputeSelectedWordsBounds();
        },
        [](FakeView& v) { v.OnSelectAll(); },
        [](FakeView& v) { v.SelectWordsInBand({-5, -5}, {100, 100}); },
    };
    for (const auto& run : compute) {
        FakeView view;
        Word& word = AddBoxWord(view, {{0, 0, 20, 20}, {30, 5, 10, 10}});
        for (Letters* letter : word.m_letters)
            letter->m_selected = true;
        run(view);
        ExpectBounds(view, {0, 0, 40, 20}, "letter at (0, 0)");
    }
}

TEST(SelectionBounds, DeselectAllRepaintsTheClearedAreaWidenedInClientPixels)
{
    FakeView view;
    view.m_clientScale = 2.0f;
    view.m_scroll = {5.0f, -3.0f};
    Letters& atZero = *AddBoxWord(view, {{0, 0, 20, 20}}).m_letters[0];
    Letters& marked = *AddBoxWord(view, {{30, 5, 10, 10}}).m_letters[0];
    AttachMarkAt(marked, 30, -4.5f);
    atZero.m_selected = true;
    marked.m_markSelected = true; // a mark alone counts, with its mark box

    view.DeselectAll();
    ASSERT_EQ(view.m_repaintedAreas.size(), 1u);
    const float markBottom = -4.5f + MarkMetrics(marked).height;
    ASSERT_LT(markBottom, 20.0f);
    // Client x = 2 * doc - 5, y = 2 * doc + 3; then widened by 10, truncated.
    EXPECT_EQ(view.m_repaintedAreas[0], (CRect{-15, -16, 85, 53}));
    EXPECT_FALSE(atZero.m_selected);
    EXPECT_FALSE(marked.m_markSelected);
}

TEST(SelectionBounds, DeselectAllWithNothingSelectedRepaintsNothingAndKeepsTheViewFlags)
{
    FakeView view;
    AddBoxWord(view, {{0, 0, 20, 20}});
    view.m_hasSelection = view.m_hasMarkSelection = view.m_showHandles = true;
    view.DeselectAll();
    EXPECT_TRUE(view.m_repaintedAreas.empty());
    EXPECT_EQ(view.m_repaints, 0);
    EXPECT_TRUE(view.m_hasSelection && view.m_hasMarkSelection && view.m_showHandles);
}

TEST(SelectionBounds, NothingCountedLeavesZeroBoundsAndTheOldClientRectangle)
{
    FakeView view;
    view.m_selDevLeft = 1, view.m_selDevTop = 2, view.m_selDevRight = 3, view.m_selDevBottom = 4;
    view.m_selLeft = view.m_selRight = 9;
    AddBoxWord(view, {{100, 100, 10, 10}}); // not selected
    view.ComputeSelectionBounds();
    ExpectBounds(view, {0, 0, 0, 0}, "nothing selected");
    EXPECT_EQ(view.m_selDevLeft, 1);
    EXPECT_EQ(view.m_selDevBottom, 4);
}

TEST(SelectionBounds, SelectionBoundsCountSelectedSelectableLettersAndSelectTheirMarks)
{
    FakeView view;
    Word& word = AddBoxWord(view, {{100, 100, 10, 10}, {200, 100, 10, 10}, {50, 100, 10, 10}});
    for (Letters* letter : word.m_letters)
        letter->m_selected = true;
    word.m_letters[1]->m_locked = true; // selected but not selectable
    AttachMarkAt(*word.m_letters[0], 100, 80);
    AttachMarkAt(*word.m_letters[2], 50, 60);
    word.m_letters[2]->m_markDeleted = true;

    view.ComputeSelectionBounds();
    ExpectBounds(view, {50, 80, 110, 110}, "selection bounds");
    EXPECT_TRUE(word.m_letters[0]->m_markSelected);
    EXPECT_FALSE(word.m_letters[1]->m_markSelected);
    EXPECT_FALSE(word.m_letters[2]->m_markSelected) << "a deleted mark is not selected";
}

TEST(SelectionBounds, SelectedWordsBoundsSpreadTheSelectionToWholeWords)
{
    FakeView view;
    Word& selected = AddBoxWord(view, {{100, 100, 10, 10}, {60, 90, 10, 10}});
    Word& other = AddBoxWord(view, {{300, 100, 10, 10}});
    selected.m_letters[0]->m_selected = true;
    selected.m_letters[1]->m_locked = true;

    // Letters that carry m_selected from a file change nothing while the view
    // has no selection.
    view.ComputeSelectedWordsBounds();
    EXPECT_FALSE(selected.m_letters[1]->m_selected);
    ExpectBounds(view, {0, 0, 0, 0}, "no selection");

    view.m_hasSelection = true;
    view.ComputeSelectedWordsBounds();
    EXPECT_TRUE(selected.m_letters[1]->m_selected) << "the locked letter joins its word";
    EXPECT_FALSE(other.m_letters[0]->m_selected);
    ExpectBounds(view, {60, 90, 110, 110}, "whole word");
}

} // namespace
