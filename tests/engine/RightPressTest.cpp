// The right press in Change-Letters mode and the mode commands: which letter
// or mark a press changes, the mark cycles, and when a press counts as
// handled.
#include "BoxFixtures.h"
#include "DocumentFakeView.h"
#include "ScriptedPrompt.h"

#include "engine/MarkVariants.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// A view in Change-Letters mode with one letter carrying `glyph` as its mark,
// the mark box standing clear above the letter.
struct MarkedView {
    FakeView view;
    Letters* letter;
    CPoint onMark{101, 51};

    explicit MarkedView(int glyph)
    {
        view.m_changeLettersMode = true;
        letter = AddBoxWord(view, {{100, 100, 40, 40}}).m_letters[0];
        AttachMarkAt(*letter, 100, 50, glyph);
    }
};

TEST(MarkVariants, OneDotAndThreeDotsCycleThroughSevenForms)
{
    for (int first : {GlyphIdDot, GlyphIdThreeDotsBelow, GlyphIdThreeDotsAbove}) {
        MarkedView m(first);
        std::vector<int> seen;
        for (int press = 0; press < 7; ++press) {
            m.view.RightPress(m.onMark, false, false);
            seen.push_back(m.letter->m_markGlyph);
        }
        std::vector<int> expected;
        for (int k = 1; k < 7; ++k)
            expected.push_back(first + k);
        expected.push_back(first);
        EXPECT_EQ(seen, expected) << first;
    }
}

TEST(MarkVariants, TwoDotsPassThroughAllFourteenFormsAndMaddaThroughTwo)
{
    std::set<int> twoDots;
    int glyph = GlyphIdTwoDots;
    for (int step = 0; step < 14; ++step) {
        twoDots.insert(glyph);
        glyph = NextMarkGlyph(glyph);
    }
    EXPECT_EQ(glyph, GlyphIdTwoDots);
    EXPECT_EQ(twoDots.size(), 14u);
    EXPECT_EQ(*twoDots.rbegin(), 1778);
    EXPECT_EQ(NextMarkGlyph(GlyphIdMadda), GlyphIdMadda + 1);
    EXPECT_EQ(NextMarkGlyph(GlyphIdMadda + 1), GlyphIdMadda);
    EXPECT_EQ(NextMarkGlyph(GlyphIdGafBar), GlyphIdGafBar);
    EXPECT_EQ(NextMarkGlyph(GlyphIdHamza), GlyphIdHamza);
}

// A mark that steps changes its glyph alone and takes one undo step; one
// with no other form changes nothing and takes none. Both count as handled.
TEST(MarkVariants, AMarkStepChangesOnlyTheGlyphAndIsOneUndoStep)
{
    for (int glyph : {GlyphIdDot, GlyphIdGafBar, GlyphIdHamza}) {
        MarkedView m(glyph);
        m.view.PushUndoSnapshot(); // the state the press starts from
        m.view.m_saved = true;
        const int marks = m.view.m_modifiedMarks;
        const bool steps = glyph == GlyphIdDot;
        const float markX = m.letter->m_markX;
        m.view.RightPress(m.onMark, false, false);
        EXPECT_EQ(m.letter->m_markGlyph, steps ? glyph + 1 : glyph);
        EXPECT_EQ(m.letter->m_markX, markX);
        EXPECT_TRUE(m.view.m_rightClickHandled) << glyph;
        EXPECT_FALSE(m.view.m_typeOnRightClick) << glyph;
        EXPECT_EQ(m.view.m_repaints, 1) << glyph;
        EXPECT_EQ(m.view.m_undoStack.GetSize(), steps ? 2 : 1) << glyph;
        EXPECT_EQ(m.view.m_modifiedMarks, marks + (steps ? 1 : 0)) << glyph;
        EXPECT_EQ(m.view.m_saved, !steps) << glyph;
    }
}

// After a Save the mark's step makes the document modified again (so closing
// it asks to save), and its undo takes back that step and no more.
TEST(MarkVariants, AMarkStepAfterASaveIsUndoneAloneAndMarksTheDocumentModified)
{
    CMyDoc doc;
    DocumentFakeView view(doc);
    view.OnInitialUpdate(doc);
    view.m_changeLettersMode = true;
    Letters* letter = AddBoxWord(view, {{100, 100, 40, 40}}).m_letters[0];
    AttachMarkAt(*letter, 100, 50, GlyphIdDot);
    view.PushUndoSnapshot(); // the edit before: the word's arrival
    doc.SetModifiedFlag(false);
    view.m_saved = true;

    view.RightPress({101, 51}, false, false);
    EXPECT_EQ(LetterAt(view, 0, 0).m_markGlyph, GlyphIdDot + 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(view.m_saved);
    EXPECT_EQ(view.m_undoStack.GetSize(), 3);

    view.OnUndo();
    ASSERT_EQ(view.m_words.GetSize(), 1); // the edit before stays
    EXPECT_EQ(LetterAt(view, 0, 0).m_markGlyph, GlyphIdDot);
    EXPECT_EQ(LetterAt(view, 0, 0).m_markX, 100);
    view.OnRedo();
    EXPECT_EQ(LetterAt(view, 0, 0).m_markGlyph, GlyphIdDot + 1);
}

TEST(RightPress, CtrlOnAMarkOrOnEmptyPageLeavesTheReleaseToType)
{
    MarkedView m(GlyphIdDot);
    ScriptedPrompt prompt;
    for (CPoint at : {m.onMark, CPoint{600, 600}}) {
        m.view.RightPress(at, true, false);
        EXPECT_FALSE(m.view.m_rightClickHandled);
        EXPECT_EQ(m.letter->m_markGlyph, GlyphIdDot);
        m.view.RightRelease(at, false, prompt);
    }
    EXPECT_EQ(prompt.m_asked.size(), 2u);
}

TEST(RightPress, CtrlOnAFinalLetterIsHandledWithoutAChange)
{
    FakeView view;
    view.m_contextPoint = {500.0f, 200.0f};
    view.ComposeText(CString(u"\u0628\u06CC\u0646"));
    view.m_changeLettersMode = true;
    Word& word = *view.m_words[0];
    const Letters& final = *word.m_letters[2];
    ASSERT_EQ(final.m_positionClass, PositionFinal);
    const CPoint centre{static_cast<int>(final.m_x + final.m_metrics.width * 0.5f),
                        static_cast<int>(final.m_y + final.m_metrics.height * 0.5f)};
    std::vector<int> glyphs;
    for (const Letters* letter : word.m_letters)
        glyphs.push_back(letter->m_glyph);
    const int snapshots = view.m_undoStack.GetSize();

    view.RightPress(centre, true, false);
    EXPECT_TRUE(view.m_rightClickHandled);
    EXPECT_FALSE(view.m_typeOnRightClick);
    for (int i = 0; i < word.m_letters.GetSize(); ++i)
        EXPECT_EQ(word.m_letters[i]->m_glyph, glyphs[i]);
    EXPECT_EQ(view.m_undoStack.GetSize(), snapshots);

    ScriptedPrompt prompt;
    view.RightRelease(centre, false, prompt);
    EXPECT_TRUE(prompt.m_asked.empty());
    EXPECT_FALSE(view.m_rightClickHandled);
    view.RightRelease(centre, false, prompt);
    EXPECT_TRUE(prompt.m_asked.empty()) << "typing stays off";
}

// Two palette dots whose boxes overlap: the press steps the one whose centre
// is horizontally nearer, by its position in m_words.
TEST(RightPress, StepsTheLetterWithTheNearestCentre)
{
    FakeView view;
    view.m_changeLettersMode = true;
    for (float x : {100.0f, 110.0f}) {
        Letters& dot = *AddBoxWord(view, {{x, 100, 40, 40}}).m_letters[0];
        dot.m_code = PaletteItemCode;
        dot.m_positionClass = PositionNone;
        dot.m_glyph = GlyphIdDot;
        dot.m_wordIndex = 5; // the press goes by position, not by this number
    }
    view.RightPress({127, 120}, false, false); // 7 from 120, 3 from 130
    EXPECT_EQ(LetterAt(view, 0, 0).m_glyph, GlyphIdDot);
    EXPECT_EQ(LetterAt(view, 1, 0).m_glyph, GlyphIdDot + 1);
    EXPECT_TRUE(view.m_rightClickHandled);
    view.RightPress({125, 120}, false, false); // 5 from both: the first wins
    EXPECT_EQ(LetterAt(view, 0, 0).m_glyph, GlyphIdDot + 1);
}

TEST(RightPress, ClearsGuideModeAlwaysAndChangesNothingOutsideTheMode)
{
    struct Case {
        const char* why;
        bool changeLetters;
        bool zoomTool;
    };
    for (const Case& c : {Case{"mode off", false, false}, Case{"zoom tool on", true, true}}) {
        MarkedView m(GlyphIdDot);
        m.view.m_changeLettersMode = c.changeLetters;
        m.view.m_guideMode = true;
        m.view.m_pickedGuide = 2;
        m.view.RightPress(m.onMark, false, c.zoomTool);
        EXPECT_FALSE(m.view.m_guideMode) << c.why;
        EXPECT_EQ(m.view.m_pickedGuide, -1) << c.why;
        EXPECT_EQ(m.letter->m_markGlyph, GlyphIdDot) << c.why;
        EXPECT_FALSE(m.view.m_rightClickHandled) << c.why;
        EXPECT_TRUE(m.view.m_typeOnRightClick) << c.why;
    }
}

TEST(ViewModes, EditWordAndChangeLettersAreNeverOnTogether)
{
    FakeView view;
    view.OnEditWord();
    EXPECT_TRUE(view.m_editWordMode);
    view.OnChangeLetters();
    EXPECT_TRUE(view.m_changeLettersMode);
    EXPECT_FALSE(view.m_editWordMode);
    view.OnEditWord();
    EXPECT_TRUE(view.m_editWordMode);
    EXPECT_FALSE(view.m_changeLettersMode);
    view.OnEditWord();
    EXPECT_FALSE(view.m_editWordMode);
    EXPECT_FALSE(view.m_changeLettersMode) << "switching one off leaves the other off";
    EXPECT_EQ(view.m_repaints, 0);

    view.OnShowChangeables();
    EXPECT_TRUE(view.m_showChangeables);
    EXPECT_EQ(view.m_repaints, 1);
    view.OnShowChangeables();
    EXPECT_FALSE(view.m_showChangeables);
    // With no words the commands are disabled, and a mode that is on stays on.
    view.OnEditWord();
    EXPECT_FALSE(view.HasWords());
    EXPECT_TRUE(view.m_editWordMode);
}

} // namespace
