// Text entry without a window: the size new text takes from the combo box,
// the text a word gives back, Edit-Word re-entry and the right release's
// outcomes, with the dialog scripted.
#include "BoxFixtures.h"
#include "ScriptedPrompt.h"

#include "engine/LetterSizeSteps.h"

#include <gtest/gtest.h>

namespace {

// ---- the size combo box --------------------------------------------------

struct ScaleCase {
    // The size the view holds before the combo box changes, as a fraction like the sizes the view
    // uses elsewhere (0.04, 0.07).
    float current;
    // The combo box entry chosen, counted from 0 as in the index list below the test; 9, 12 and -1
    // are outside that list.
    int index;
    float expected;
};

// Each ScaleCase in the table below runs the test once as its own parameter.
class GlyphScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(GlyphScaleTest, KeepsASizeWithinOneStepOfTheEntry)
{
    const ScaleCase c = GetParam();
    // Exact float equality, so each expected value must be the same float literal the function
    // gives back. For example, the row {0.04f, 4, 0.05f} means a size of 0.04 with entry 4 chosen
    // comes back as exactly 0.05f, while {0.04f, 2, 0.04f} keeps 0.04.
    EXPECT_EQ(GlyphScaleFromCombo(c.index, c.current), c.expected)
        << "from " << c.current << " at entry " << c.index;
}

// One entry away from a size equal to an entry's value, then the "+60" and
// out-of-range rows. Indexes: 0 "10", 1 "20", 2 "25", 3 "30", 4 "35", 5 "40",
// 6 "45", 7 "50", 8 "+60".
INSTANTIATE_TEST_SUITE_P(
    Transitions, GlyphScaleTest,
    testing::Values(ScaleCase{0.01f, 1, 0.01f}, ScaleCase{0.02f, 0, 0.02f}, ScaleCase{0.02f, 2, 0.02f},
                    ScaleCase{0.03f, 1, 0.03f}, ScaleCase{0.03f, 3, 0.03f}, ScaleCase{0.04f, 2, 0.04f},
                    ScaleCase{0.04f, 4, 0.05f}, ScaleCase{0.05f, 3, 0.04f}, ScaleCase{0.05f, 5, 0.05f},
                    ScaleCase{0.06f, 4, 0.06f}, ScaleCase{0.06f, 6, 0.07f}, ScaleCase{0.07f, 5, 0.06f},
                    ScaleCase{0.07f, 7, 0.07f}, ScaleCase{0.08f, 6, 0.08f}, ScaleCase{0.08f, 8, 0.09f},
                    ScaleCase{0.09f, 7, 0.08f},
                    // Two entries away always take the entry.
                    ScaleCase{0.04f, 5, 0.06f}, ScaleCase{0.09f, 6, 0.07f},
                    // "+60": a larger size stays, a size within 0.01 stays.
                    ScaleCase{0.12f, 8, 0.12f}, ScaleCase{0.085f, 8, 0.085f}, ScaleCase{0.05f, 8, 0.09f},
                    // A larger size at any other entry is brought down.
                    ScaleCase{0.12f, 7, 0.08f},
                    // An index outside the list reads as the first entry.
                    ScaleCase{0.05f, 9, 0.01f}, ScaleCase{0.05f, -1, 0.01f}, ScaleCase{0.015f, 12, 0.015f}));

// ---- the text a word gives back ------------------------------------------

TEST(LetterCodeToText, GivesPersianYehForEveryYehAndNothingForCodesWithoutText)
{
    // U+0626, U+0649, U+064A and U+06CC all come back as the one Persian yeh, so a word typed with
    // Arabic yeh or alef maksura is shown in that form.
    for (int yeh : {0x0626, 0x0649, 0x064A, 0x06CC})
        EXPECT_EQ(CEngineView::LetterCodeToText(yeh), CString(u"\u06CC")) << std::hex << yeh;
    // Each of these letter codes gives back the single UTF-16 unit of its own code, unchanged.
    const int kept[] = {0x0622, 0x0623, 0x0624, 0x0625, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C,
                        0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636,
                        0x0637, 0x0638, 0x0639, 0x063A, 0x0641, 0x0642, 0x0643, 0x0644, 0x0645, 0x0646,
                        0x0647, 0x0648, 0x067E, 0x0686, 0x0698, 0x06A9, 0x06AF};
    // The expected text is built from the code itself, so one loop covers every kept letter.
    for (int code : kept)
        EXPECT_EQ(CEngineView::LetterCodeToText(code), CString(std::u16string(1, static_cast<char16_t>(code))))
            << std::hex << code;
    // Codes that give back empty text: hamza, tatweel, a vowel sign, an ASCII and an extended
    // digit, the Arabic comma, CR (13), PaletteItemCode and -1.
    for (int none : {0x0621, 0x063B, 0x0640, 0x064B, int{'5'}, 0x06F5, 0x060C, 13, PaletteItemCode, -1})
        EXPECT_TRUE(CEngineView::LetterCodeToText(none).IsEmpty()) << std::hex << none;
}

// ---- Edit-Word re-entry --------------------------------------------------

const char16_t* const kBin = u"\u0628\u06CC\u0646"; // three joined letters

// A letter's place, recorded before re-entry because the old letters are moved once they are
// deleted.
struct Placed {
    float x, y;
};

// Composes text at (500, 200) and answers its one word.
Word& ComposeAt(FakeView& view, const CString& text, DocumentPoint at = {500.0f, 200.0f})
{
    // ComposeText places the text at m_contextPoint, so this must be set before the call.
    view.m_contextPoint = at;
    view.ComposeText(text);
    // m_words holds pointers, so the reference stays valid after later words are appended. The
    // tests go on using `old` after EditWordAt has added a second word.
    return *view.m_words[view.m_words.GetUpperBound()];
}

// The middle of the letter's box, truncated to int, so that when it is set as m_lastClick the hit
// test lands on that letter. For example, m_x 480.6 with width 10 gives x 485.
CPoint CentreOf(const Letters& letter)
{
    return {static_cast<int>(letter.m_x + letter.m_metrics.width * 0.5f),
            static_cast<int>(letter.m_y + letter.m_metrics.height * 0.5f)};
}

TEST(EditWord, TheDialogShowsTheWordWithPersianYeh)
{
    // One spelling uses Arabic yeh and the other alef maksura; both must be offered as U+06CC.
    for (const char16_t* typed : {u"\u0628\u064A\u0646\u064A", u"\u0628\u0649\u0646\u0649"}) {
        FakeView view;
        Word& word = ComposeAt(view, typed);
        // The four letters join into a single word. Without that, the click on letter 0 would
        // reopen only part of the text.
        ASSERT_EQ(view.m_words.GetSize(), 1);
        view.m_lastClick = CentreOf(*word.m_letters[0]);
        // No scripted answers, so the dialog is cancelled.
        ScriptedPrompt prompt;
        // true reports that a word was hit and the dialog opened, even though the cancel changed
        // nothing.
        EXPECT_TRUE(view.EditWordAt(prompt));
        ASSERT_EQ(prompt.m_asked.size(), 1u);
        EXPECT_EQ(prompt.m_asked[0], CString(u"\u0628\u06CC\u0646\u06CC"));
        EXPECT_EQ(view.m_words.GetSize(), 1) << "a cancel changes nothing";
        EXPECT_FALSE(word.m_letters[0]->m_deleted);
    }
}

TEST(EditWord, ReenteredTextEndsAtTheOldRightEndOnItsBaseline)
{
    FakeView view;
    Word& old = ComposeAt(view, kBin);
    // The positions are copied now, because after re-entry the old letters sit at 100000.
    std::vector<Placed> before;
    for (const Letters* letter : old.m_letters)
        before.push_back({letter->m_x, letter->m_y});
    // The undo depth before the edit, so the test can check that exactly one snapshot is added.
    const int snapshots = view.m_undoStack.GetSize();

    // A click on any letter of the word reopens the whole word; the middle letter is used here.
    view.m_lastClick = CentreOf(*old.m_letters[1]);
    ScriptedPrompt prompt;
    prompt.m_answers.push_back(CString(kBin));
    ASSERT_TRUE(view.EditWordAt(prompt));

    // The old word stays in m_words, flagged deleted, and the new word is appended at index 1.
    ASSERT_EQ(view.m_words.GetSize(), 2);
    const Word& renewed = *view.m_words[1];
    ASSERT_EQ(renewed.m_letters.GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(renewed.m_letters[i]->m_x, before[i].x) << "letter " << i;
        EXPECT_EQ(renewed.m_letters[i]->m_y, before[i].y) << "letter " << i;
        EXPECT_TRUE(old.m_letters[i]->m_deleted);
        // Deleted letters are moved to 100000 in both m_x and m_markY.
        EXPECT_EQ(old.m_letters[i]->m_x, 100000.0f);
        EXPECT_EQ(old.m_letters[i]->m_markY, 100000.0f);
    }
    // The delete and the new word are recorded together as a single undo snapshot.
    EXPECT_EQ(view.m_undoStack.GetSize(), snapshots + 1);
    // Unlike typing through RightRelease, re-entry leaves the prompt's remembered text alone.
    EXPECT_EQ(prompt.m_stores, 0) << "re-entry leaves the remembered text alone";
}

TEST(EditWord, NewTextTakesTheCurrentSizeFromTheRightEnd)
{
    // The view starts at size 0.04, and the word is composed at that size.
    FakeView view(0.04f);
    Word& old = ComposeAt(view, kBin);
    // The word's right end is the x of its last letter (index 2) plus the width stored on letter
    // 0. With ComposeAt's default point this is 500.
    const float rightEnd = old.m_letters[2]->m_x + old.m_letters[0]->m_wordWidth;
    // The baseline is the letter's y less its entryDy, which gives back the y of the compose
    // point, 200.
    const float baseline = old.m_letters[2]->m_y - old.m_letters[2]->m_metrics.entryDy;
    EXPECT_EQ(rightEnd, 500.0f);
    EXPECT_EQ(baseline, 200.0f);

    // The combo size changes after composing, so the re-entered text must use 0.07 rather than the
    // old word's 0.04.
    view.m_comboSize = 0.07f;
    view.m_lastClick = CentreOf(*old.m_letters[0]);
    ScriptedPrompt prompt;
    prompt.m_answers.push_back(CString(u"\u0645\u0646"));
    ASSERT_TRUE(view.EditWordAt(prompt));
    const Word& renewed = *view.m_words[1];
    const Letters& last = *renewed.m_letters[renewed.m_letters.GetUpperBound()];
    EXPECT_EQ(renewed.m_letters[0]->m_size, 0.07f);
    // The new word is narrower or wider than the old one, yet its right end still lands on 500.
    EXPECT_EQ(last.m_x + renewed.m_letters[0]->m_wordWidth, rightEnd);
    EXPECT_EQ(last.m_y - last.m_metrics.entryDy, baseline);
}

TEST(EditWord, AnIsolatedLetterIsReplacedOnItsBaseline)
{
    FakeView view;
    Word& old = ComposeAt(view, u"\u0648"); // waw alone
    // The single waw is checked to be isolated; this test covers that position class.
    ASSERT_EQ(old.m_letters[0]->m_positionClass, PositionIsolated);
    const float oldY = old.m_letters[0]->m_y;
    view.m_lastClick = CentreOf(*old.m_letters[0]);
    ScriptedPrompt prompt;
    prompt.m_answers.push_back(CString(u"\u0648"));
    ASSERT_TRUE(view.EditWordAt(prompt));
    // Re-entry sets the context point back to the old baseline (200) before composing.
    EXPECT_EQ(view.m_contextPoint.y, 200.0f);
    EXPECT_EQ(view.m_words[1]->m_letters[0]->m_y, oldY);
}

// Letter 1 is locked; the click lands on letter 0 of the same word.
TEST(EditWord, LockedLettersStayAndAreLeftOutOfTheText)
{
    FakeView view;
    Word& old = ComposeAt(view, kBin);
    Letters& locked = *old.m_letters[1];
    locked.m_locked = true;
    const float lockedX = locked.m_x;

    view.m_lastClick = CentreOf(*old.m_letters[0]);
    ScriptedPrompt prompt;
    prompt.m_answers.push_back(CString(u"\u0628\u0646"));
    ASSERT_TRUE(view.EditWordAt(prompt));
    // The dialog text leaves out the locked letter, so it shows only be and noon.
    EXPECT_EQ(prompt.m_asked[0], CString(u"\u0628\u0646"));
    EXPECT_FALSE(locked.m_deleted);
    // The locked letter keeps its place; only the unlocked letters are deleted and moved.
    EXPECT_EQ(locked.m_x, lockedX);
    EXPECT_TRUE(old.m_letters[0]->m_deleted);
    EXPECT_TRUE(old.m_letters[2]->m_deleted);
    // Two words: the old one, which still holds the locked letter, and the new one.
    EXPECT_EQ(view.m_words.GetSize(), 2);
}

TEST(EditWord, AnEmptyAnswerDeletesTheWordWithOneSnapshot)
{
    FakeView view;
    Word& old = ComposeAt(view, kBin);
    const int snapshots = view.m_undoStack.GetSize();
    const int repaints = view.m_repaints;
    view.m_lastClick = CentreOf(*old.m_letters[2]);
    ScriptedPrompt prompt;
    // An empty string is an OK with nothing typed, which is different from a cancel.
    prompt.m_answers.push_back(CString());
    ASSERT_TRUE(view.EditWordAt(prompt));
    for (const Letters* letter : old.m_letters)
        EXPECT_TRUE(letter->m_deleted);
    // No word is added for the empty text, yet the old letters are deleted.
    EXPECT_EQ(view.m_words.GetSize(), 1);
    EXPECT_EQ(view.m_undoStack.GetSize(), snapshots + 1);
    // The delete is recorded as one snapshot and one repaint.
    EXPECT_EQ(view.m_repaints, repaints + 1);
}

TEST(EditWord, MissesEmptySpaceAndLockedLetters)
{
    FakeView view;
    Word& old = ComposeAt(view, u"\u0648");
    ScriptedPrompt prompt;
    // (10, 10) is far from the word composed at (500, 200), so nothing is hit.
    view.m_lastClick = {10, 10};
    EXPECT_FALSE(view.EditWordAt(prompt));
    old.m_letters[0]->m_locked = true;
    view.m_lastClick = CentreOf(*old.m_letters[0]);
    // A locked letter under the click counts as a miss too.
    EXPECT_FALSE(view.EditWordAt(prompt));
    // The dialog was not opened in either case.
    EXPECT_TRUE(prompt.m_asked.empty());
}

// ---- the right release ---------------------------------------------------

TEST(RightRelease, APaletteToolIsOnlyCancelled)
{
    // The outcome must be the same whether or not Edit-Word mode is on.
    for (bool editWord : {false, true}) {
        FakeView view;
        Word& word = ComposeAt(view, kBin);
        word.m_letters[0]->m_selected = true;
        view.m_hasSelection = view.m_hasMarkSelection = view.m_showHandles = true;
        view.m_editWordMode = editWord;
        // Any set palette flag makes the release a cancel; the test clears every flag it checks.
        view.m_paletteFlags[17] = true;
        ScriptedPrompt prompt;
        // true here means the release was used to cancel the tool: no dialog opens, and the
        // selection, mark selection and handles are all cleared.
        EXPECT_TRUE(view.RightRelease(CentreOf(*word.m_letters[0]), false, prompt));
        EXPECT_TRUE(prompt.m_asked.empty());
        for (bool tool : view.m_paletteFlags)
            EXPECT_FALSE(tool);
        EXPECT_FALSE(word.m_letters[0]->m_selected);
        EXPECT_FALSE(view.m_hasSelection || view.m_hasMarkSelection || view.m_showHandles);
    }
}

TEST(RightRelease, TypingRemembersTheTextOfEveryOkForTheNextDialog)
{
    FakeView view;
    ScriptedPrompt prompt;
    prompt.m_remembered = CString(u"\u0622\u0628");
    // std::nullopt scripts a cancel, and CString() scripts an OK with nothing typed.
    prompt.m_answers = {CString(kBin), std::nullopt, CString(), CString(u"\u0648")};

    view.m_contextPoint = {600.0f, 300.0f};
    // The typing path returns false even though it adds a word, and it records the release point
    // as m_lastClick.
    EXPECT_FALSE(view.RightRelease({600, 300}, false, prompt));
    EXPECT_EQ(view.m_words.GetSize(), 1);
    EXPECT_EQ(view.m_lastClick, (CPoint{600, 300}));
    view.RightRelease({600, 300}, false, prompt); // cancelled
    view.RightRelease({600, 300}, false, prompt); // OK with nothing typed
    EXPECT_EQ(view.m_words.GetSize(), 1);
    view.RightRelease({600, 300}, false, prompt);

    // Each dialog opens with the text of the last OK. The cancel left kBin in place, and the empty
    // OK stored empty text. That gives three stores for the three OKs.
    ASSERT_EQ(prompt.m_asked.size(), 4u);
    EXPECT_EQ(prompt.m_asked[0], CString(u"\u0622\u0628"));
    EXPECT_EQ(prompt.m_asked[1], CString(kBin));
    EXPECT_EQ(prompt.m_asked[2], CString(kBin)) << "a cancel stores nothing";
    EXPECT_EQ(prompt.m_asked[3], CString()) << "an empty OK is stored empty";
    EXPECT_EQ(prompt.m_stores, 3);
    // Only the kBin and waw answers made words; the empty OK added none.
    EXPECT_EQ(view.m_words.GetSize(), 2);
}

TEST(RightRelease, OpensNoDialogWhenTypingIsOffOrTheClickWasHandled)
{
    struct Case {
        const char* why;
        bool typeOnRightClick;
        bool handled;
        bool zoomTool;
        bool editWord;
    };
    const Case cases[] = {
        {"typing off", false, false, false, false},
        {"a shape change was made", true, true, false, false},
        {"a shape change in Edit-Word mode", true, true, false, true},
        {"a zoom tool is on", true, false, true, false},
    };
    for (const Case& c : cases) {
        FakeView view;
        Word& word = ComposeAt(view, kBin);
        // Each case turns off one condition. In every case no dialog may open.
        view.m_typeOnRightClick = c.typeOnRightClick;
        view.m_rightClickHandled = c.handled;
        view.m_editWordMode = c.editWord;
        ScriptedPrompt prompt;
        view.RightRelease(CentreOf(*word.m_letters[0]), c.zoomTool, prompt);
        EXPECT_TRUE(prompt.m_asked.empty()) << c.why;
        // The release always clears m_rightClickHandled, so the next right click starts fresh.
        EXPECT_FALSE(view.m_rightClickHandled) << c.why;
    }
}

TEST(RightRelease, EditWordModeReopensAHitWordAndTypesElsewhere)
{
    FakeView view;
    Word& word = ComposeAt(view, kBin);
    view.m_editWordMode = true;
    ScriptedPrompt prompt;
    prompt.m_remembered = CString(u"\u0648");

    // A hit in Edit-Word mode opens re-entry with the word's own text.
    view.RightRelease(CentreOf(*word.m_letters[0]), false, prompt);
    // A miss opens the typing dialog with the remembered waw. Both dialogs are cancelled, so the
    // word is left as it was.
    view.RightRelease({20, 20}, false, prompt);
    ASSERT_EQ(prompt.m_asked.size(), 2u);
    EXPECT_EQ(prompt.m_asked[0], CString(kBin));
    EXPECT_EQ(prompt.m_asked[1], CString(u"\u0648"));

    // A locked word is no hit either; with typing off nothing opens.
    for (Letters* letter : word.m_letters)
        letter->m_locked = true;
    // With all letters locked the click is a miss, and with typing off no dialog opens.
    view.m_typeOnRightClick = false;
    view.RightRelease(CentreOf(*word.m_letters[0]), false, prompt);
    EXPECT_EQ(prompt.m_asked.size(), 2u);
}

} // namespace
