// Select All, Deselect All, the click steps and the band: which letters they
// select, what they leave, and the size the clicked word hands to new text.
#include "BoxFixtures.h"

#include "engine/LetterSizeSteps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// True only when every letter has both its own flag and its mark flag set. A word with no letters
// passes.
bool AllSelected(const Word& word)
{
    // Letters whose mark is unselected fail the check too, so the Select All expectations also
    // cover the marks.
    for (const Letters* letter : word.m_letters) {
        if (!letter->m_selected || !letter->m_markSelected)
            return false;
    }
    return true;
}

// Fails on any letter in any word that has either flag set, so a selected mark under an unselected
// letter also counts as a selection.
bool NoneSelected(const CEngineView& view)
{
    for (const Word* word : view.m_words) {
        for (const Letters* letter : word->m_letters) {
            if (letter->m_selected || letter->m_markSelected)
                return false;
        }
    }
    return true;
}

// The boxes give left, top, width and height: the expected bounds 80 to 110 are the mixed word's
// two boxes (80+10 is 90, 100+10 is 110). The two one-letter words stay out because their only
// letter is locked or deleted.
TEST(SelectAll, SelectsWordsWithASelectableLetterThenDeselectAllClearsEverything)
{
    FakeView view;
    Word& mixed = AddBoxWord(view, {{100, 100, 10, 10}, {80, 100, 10, 10}});
    Word& lockedOnly = AddBoxWord(view, {{300, 100, 10, 10}});
    Word& deletedOnly = AddBoxWord(view, {{400, 100, 10, 10}});
    mixed.m_letters[1]->m_locked = true;
    lockedOnly.m_letters[0]->m_locked = true;
    deletedOnly.m_letters[0]->m_deleted = true;
    // Both flags are set before the command, so the test shows that Select All clears the mark
    // flag but leaves the handles as they were.
    view.m_hasMarkSelection = true;
    view.m_showHandles = true;

    view.OnSelectAll();
    EXPECT_TRUE(AllSelected(mixed)) << "the locked letter comes with its word";
    EXPECT_FALSE(lockedOnly.m_letters[0]->m_selected);
    EXPECT_FALSE(deletedOnly.m_letters[0]->m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_FALSE(view.m_hasMarkSelection);
    EXPECT_TRUE(view.m_showHandles) << "Select All leaves the handles";
    EXPECT_EQ(view.m_selLeft, 80);
    EXPECT_EQ(view.m_selRight, 110);
    EXPECT_EQ(view.m_repaints, 1);

    // Deselect All goes further than Select All: it clears the letters, the marks and all three
    // view flags, the handles included.
    view.OnDeselectAll();
    EXPECT_TRUE(NoneSelected(view));
    EXPECT_FALSE(view.m_hasSelection);
    EXPECT_FALSE(view.m_hasMarkSelection);
    EXPECT_FALSE(view.m_showHandles);
}

// The flag follows the command, not the result: no letter is selectable here, yet m_hasSelection
// is set.
TEST(SelectAll, OnAViewWithoutSelectableLettersStillSetsTheSelectionFlag)
{
    FakeView view;
    AddBoxWord(view, {{100, 100, 10, 10}}).m_letters[0]->m_locked = true;
    view.OnSelectAll();
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_TRUE(NoneSelected(view));
}

// HasWords asks only whether a word exists; the state of its letters plays no part.
TEST(SelectionCommands, AreEnabledWhileTheViewHoldsAWord)
{
    FakeView view;
    EXPECT_FALSE(view.HasWords());
    AddBoxWord(view, {{100, 100, 10, 10}}).m_letters[0]->m_deleted = true;
    EXPECT_TRUE(view.HasWords()) << "a word of deleted letters still counts";
}

// The long word reaches well past the band, and its one centre inside is enough to select it
// whole. The bounds join all three boxes: left 200, top 90, right 400+20=420, bottom 100+30=130.
TEST(SelectWordsInBand, OneLetterCentreInsideSelectsTheWholeWord)
{
    FakeView view;
    Word& longWord = AddBoxWord(view, {{400, 100, 20, 20}, {300, 100, 100, 30}, {200, 90, 100, 20}});
    Word& outside = AddBoxWord(view, {{600, 100, 20, 20}});
    // A band around the first letter's centre (410, 110) only.
    EXPECT_TRUE(view.SelectWordsInBand({415, 115}, {405, 105}));
    EXPECT_TRUE(AllSelected(longWord));
    EXPECT_FALSE(outside.m_letters[0]->m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_EQ(view.m_selLeft, 200);
    EXPECT_EQ(view.m_selTop, 90);
    EXPECT_EQ(view.m_selRight, 420);
    EXPECT_EQ(view.m_selBottom, 130);
    ASSERT_EQ(view.m_repaintedAreas.size(), 1u);
    // The repainted area is the selection bounds grown by 10 on each side: 200-10, 90-10, 420+10,
    // 130+10.
    EXPECT_EQ(view.m_repaintedAreas[0], (CRect{190, 80, 430, 140}));
}

// The first letter's centre is (110, 110), so the first band, from x 110 to 150, has it on its
// left edge. Only a centre strictly inside counts.
TEST(SelectWordsInBand, CentresOnTheBandEdgeAndUnselectableLettersDoNotCount)
{
    FakeView view;
    Word& word = AddBoxWord(view, {{100, 100, 20, 20}, {200, 100, 20, 20}});
    word.m_letters[1]->m_locked = true;
    EXPECT_FALSE(view.SelectWordsInBand({110, 90}, {150, 130})) << "centre x 110 lies on the edge";
    // The second band holds only the centre (210, 110) of the locked letter. A locked centre does
    // not pull its word in, so nothing is selected, the flag stays clear and nothing is repainted.
    EXPECT_FALSE(view.SelectWordsInBand({190, 90}, {230, 130})) << "only a locked letter's centre is inside";
    EXPECT_TRUE(NoneSelected(view));
    EXPECT_FALSE(view.m_hasSelection);
    EXPECT_TRUE(view.m_repaintedAreas.empty());
}

// The click at (110, 110) is the centre of letter 0. Letter 1 carries a mark that is flagged
// deleted.
TEST(ToggleHitWord, FlipsTheClickedWordAndKeepsDeletedMarksAsTheyAre)
{
    FakeView view;
    Word& word = AddBoxWord(view, {{100, 100, 20, 20}, {80, 100, 20, 20}});
    AttachMarkAt(*word.m_letters[1], 80, 80);
    word.m_letters[1]->m_markDeleted = true;
    view.m_lastClick = {110, 110};

    // The first toggle selects both letters and sets letter 0's mark flag, but it leaves the
    // deleted mark unselected. The second toggle clears everything again, and each toggle repaints
    // once.
    view.ToggleHitWord(0);
    EXPECT_TRUE(word.m_letters[0]->m_selected && word.m_letters[1]->m_selected);
    EXPECT_TRUE(word.m_letters[0]->m_markSelected);
    EXPECT_FALSE(word.m_letters[1]->m_markSelected);
    view.ToggleHitWord(0);
    EXPECT_TRUE(NoneSelected(view));
    EXPECT_EQ(view.m_repaints, 2);

    // The repaint count stays at 2 and the selection flag stays clear, so a miss changes no state
    // at all.
    view.ToggleHitWord(3); // no letter of word 3 is under the click
    EXPECT_TRUE(NoneSelected(view));
    EXPECT_EQ(view.m_repaints, 2);
    EXPECT_FALSE(view.m_hasSelection);
}

// Select All runs first, so the test can show that a mark hit replaces the letter selection but
// keeps m_hasSelection and the selection bounds.
TEST(SelectHitMark, SelectsTheMarkAloneAndKeepsTheWordSelectionFlag)
{
    FakeView view;
    view.m_clientScale = 2.0f;
    Word& word = AddBoxWord(view, {{100, 100, 20, 20}, {300, 100, 20, 20}});
    Letters& marked = *word.m_letters[0];
    AttachMarkAt(marked, 100, 80);
    view.OnSelectAll();
    const float selLeft = view.m_selLeft;

    // The click lies one unit inside the mark's corner at (100, 80).
    view.m_lastClick = {101, 81};
    ASSERT_TRUE(view.SelectHitMark(view.HitTestMark()));
    EXPECT_TRUE(marked.m_markSelected);
    EXPECT_FALSE(marked.m_selected);
    EXPECT_FALSE(word.m_letters[1]->m_selected);
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_TRUE(view.m_hasMarkSelection);
    EXPECT_TRUE(view.m_draggingMark);
    EXPECT_EQ(view.m_selLeft, selLeft) << "the selection bounds stay";
    const GlyphMetrics m = MarkMetrics(marked);
    EXPECT_EQ(view.m_markLeft, 100);
    EXPECT_EQ(view.m_markRight, 100 + m.width);
    EXPECT_EQ(view.m_markBottom, 80 + m.height);
    // The device corner is the mark's corner times the client scale of 2: 100 gives 200 and 80
    // gives 160.
    EXPECT_EQ(view.m_markDevLeft, 200);
    EXPECT_EQ(view.m_markDevTop, 160);

    // The click is away from the mark, and the hit value of {0, 0} makes SelectHitMark return
    // false.
    view.m_lastClick = {150, 150};
    EXPECT_FALSE(view.SelectHitMark({0, 0}));
}

TEST(SelectHitWord, SelectsTheWordAsShiftAndItsStateSay)
{
    struct Case {
        const char* why;
        bool shift;
        bool hitAlreadySelected;
        bool otherWordStaysSelected;
        bool deletedMarkSelected;
    };
    // Each row sets the Shift key and whether the clicked word is already selected, then gives the
    // expected state of the other word and of the deleted mark. Only Shift on an unselected word
    // selects the deleted mark.
    const Case cases[] = {
        {"plain click on an unselected word: it alone", false, false, false, false},
        {"Shift on an unselected word: added, marks and all", true, false, true, true},
        {"click on a selected word: the selection stays", false, true, true, false},
        {"Shift on a selected word: the selection stays", true, true, true, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new view so that no selection carries over. The other word is
        // preselected, which shows when a click replaces the selection and when it keeps it.
        FakeView view;
        Word& clicked = AddBoxWord(view, {{100, 100, 20, 20}, {80, 100, 20, 20}});
        Word& other = AddBoxWord(view, {{300, 100, 20, 20}});
        AttachMarkAt(*clicked.m_letters[1], 80, 80);
        clicked.m_letters[1]->m_markDeleted = true;
        other.m_letters[0]->m_selected = true;
        clicked.m_letters[0]->m_selected = c.hitAlreadySelected;
        view.m_lastClick = {110, 110};

        ASSERT_TRUE(view.SelectHitWord(0, c.shift)) << c.why;
        EXPECT_TRUE(clicked.m_letters[0]->m_selected && clicked.m_letters[1]->m_selected) << c.why;
        EXPECT_EQ(other.m_letters[0]->m_selected, c.otherWordStaysSelected) << c.why;
        EXPECT_EQ(clicked.m_letters[1]->m_markSelected, c.deletedMarkSelected) << c.why;
        EXPECT_TRUE(view.m_hasSelection) << c.why;
    }
}

// A size of 0.055 lies between the 0.05 and 0.06 entries, so the combo shows index 4. The bounds
// are the single box: left 100 and bottom 100+20=120.
TEST(SelectHitWord, TakesTheLettersSizeAndTheSizeComboFollows)
{
    FakeView view;
    Word& word = AddBoxWord(view, {{100, 100, 20, 20}});
    word.m_letters[0]->m_size = 0.055f;
    view.m_lastClick = {110, 110};
    // A word index that does not own the letter under the click returns false and pushes nothing
    // to the combo.
    EXPECT_FALSE(view.SelectHitWord(1, false)) << "the letter under the click is word 0's";
    EXPECT_TRUE(view.m_comboSelections.empty());

    ASSERT_TRUE(view.SelectHitWord(0, false));
    EXPECT_EQ(view.m_currentSize, 0.055f);
    EXPECT_EQ(view.m_comboSelections, std::vector<int>{4});
    EXPECT_EQ(view.m_selLeft, 100);
    EXPECT_EQ(view.m_selBottom, 120);
    // Composition keeps a size within 0.01 of the entry the combo now shows.
    EXPECT_EQ(GlyphScaleFromCombo(view.m_comboSelections[0], view.m_currentSize), 0.055f);
}

// Index 0 covers everything below 0.02, negatives included. Each further 0.01 steps up one index,
// exactly at each entry's float value (0.0399 is still 2, 0.04 is 3). From 0.09 upwards the index
// stays at 8.
TEST(SizeComboIndexFor, StepsAtTheFloatValuesOfTheEntries)
{
    const struct {
        float size;
        int index;
    } cases[] = {
        {0.0f, 0}, {0.019999f, 0}, {0.02f, 1}, {0.03f, 2}, {0.0399f, 2}, {0.04f, 3},
        {0.05f, 4}, {0.06f, 5}, {0.07f, 6}, {0.08f, 7}, {0.0899f, 7}, {0.09f, 8}, {3.0f, 8},
        {-1.0f, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeComboIndexFor(c.size), c.index) << c.size;
    // NaN compares false with every entry, so it gets no index at all.
    EXPECT_EQ(SizeComboIndexFor(std::numeric_limits<float>::quiet_NaN()), std::nullopt);

    FakeView view;
    Letters& letter = *AddBoxWord(view, {{100, 100, 20, 20}}).m_letters[0];
    // With a NaN size the selection still succeeds, but nothing is sent to the combo.
    letter.m_size = std::nanf("");
    view.m_lastClick = {110, 110};
    ASSERT_TRUE(view.SelectHitWord(0, false));
    EXPECT_TRUE(view.m_comboSelections.empty()) << "a NaN size leaves the combo alone";
}

} // namespace
