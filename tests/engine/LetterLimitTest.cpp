// The letter limit: typing, Edit Word, Paste and the palette refuse an edit
// that would take the document past it, report it once and change nothing.
#include "EditingFixture.h"
#include "ScriptedPrompt.h"
#include "engine/TextScan.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

namespace {

TEST(LetterLimitArithmetic, AnEditExceedsTheLimitOnlyWhenItAddsPastIt)
{
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t held, added, limit;
        bool exceeds;
    } cases[] = {
        {0, 1, 1, false},
        {1, 1, 1, true},
        {MaxDocumentLetters - 1, 1, MaxDocumentLetters, false},
        {MaxDocumentLetters, 1, MaxDocumentLetters, true},
        {0, MaxDocumentLetters + 1, MaxDocumentLetters, true},
        {5, 0, 3, false},                      // adding nothing never exceeds, even past the limit
        {MaxDocumentLetters, most, MaxDocumentLetters, true}, // no overflow
        {0, 0x7FFFFFFF, MaxDocumentLetters, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExceedsLetterLimit(c.held, c.added, c.limit), c.exceeds) << c.held << " + " << c.added;
}

// The check counts the letters a text composes into: the same count as the
// letters composition appends.
TEST(LetterLimitArithmetic, TextLetterCountIsWhatCompositionAppends)
{
    const char16_t* texts[] = {
        u"\u0628",
        u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627",   // two words, a space
        u"\u0628\r\n\u0628",                                     // a line break: CR is a letter, LF is not
        u"\u0628\u200C\u0628\u0640\u064E abc 123 ()",           // ZWNJ, tatweel, a vowel sign, Latin: dropped
        u"   ",
    };
    const int expected[] = {1, 8, 3, 7, 0};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        FakeView view;
        view.ComposeText(CString(texts[i]));
        int appended = 0;
        for (const Word* word : view.m_words)
            appended += word->m_letters.GetSize();
        EXPECT_EQ(TextLetterCount(CString(texts[i])), expected[i]) << i;
        EXPECT_EQ(appended, expected[i]) << i;
    }
}

class LetterLimit : public EditingTest {
protected:
    void SetUp() override
    {
        AddWord({100, 110, 120});
        AddWord({200});
        Open();
        SelectWords({0});
        view.OnEditCopy(clipboard); // three letters
        view.PushUndoSnapshot();    // something to keep on the redo stack
        view.OnUndo();
        view.OnDeselectAll(); // a right click deselects: no word selected to begin with
    }
    void TearDown() override { DestroyWords(clipboard); }

    std::vector<std::unique_ptr<Word>> CopyOfWords() const
    {
        std::vector<std::unique_ptr<Word>> copy;
        for (const Word* word : view.m_words)
            copy.emplace_back(CopyWord(*word));
        return copy;
    }
    bool WordsAre(const std::vector<std::unique_ptr<Word>>& words) const
    {
        if (static_cast<int>(words.size()) != view.m_words.GetSize())
            return false;
        for (std::size_t i = 0; i < words.size(); ++i)
            if (!SameWord(*words[i], *view.m_words[static_cast<int>(i)]))
                return false;
        return true;
    }

    CArray<Word*, Word*> clipboard;
    ScriptedPrompt prompt;
};

struct LimitedEdit {
    const char* name;
    int letters; // how many letters the edit adds
    std::function<void(CEngineView&, ScriptedPrompt&, const CArray<Word*, Word*>&)> run;
};

const CString kTwoLetters(u"\u0628\u0628");

TEST_F(LetterLimit, EachEditIsRefusedOneLetterShortAndMadeAtTheLimit)
{
    const LimitedEdit edits[] = {
        {"paste", 3, [](CEngineView& v, ScriptedPrompt&, const CArray<Word*, Word*>& c) { v.OnEditPaste(c); }},
        {"palette item", 1,
         [](CEngineView& v, ScriptedPrompt&, const CArray<Word*, Word*>&) {
             v.InsertPaletteItem(1690, CPoint{300, 300});
         }},
        {"typing", 2,
         [](CEngineView& v, ScriptedPrompt& p, const CArray<Word*, Word*>&) {
             p.m_answers.push_back(kTwoLetters);
             v.RightRelease(CPoint{400, 300}, false, p);
         }},
        {"edit word", 2,
         [](CEngineView& v, ScriptedPrompt& p, const CArray<Word*, Word*>&) {
             v.m_editWordMode = true;
             p.m_answers.push_back(kTwoLetters);
             v.RightRelease(CPoint{205, 110}, false, p); // on the letter of word 1
         }},
    };
    const int held = 4;
    for (const LimitedEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // One letter short of room: refused, reported once, nothing changed.
        view.m_editWordMode = false;
        view.m_letterLimit = held + edit.letters - 1;
        view.m_letterLimitReports = 0;
        doc.SetModifiedFlag(false);
        const auto before = CopyOfWords();
        const int undo = view.m_undoStack.GetSize();
        const int redo = view.m_redoStack.GetSize();
        edit.run(view, prompt, clipboard);
        EXPECT_EQ(view.m_letterLimitReports, 1);
        EXPECT_TRUE(WordsAre(before));
        EXPECT_EQ(view.m_undoStack.GetSize(), undo);
        EXPECT_EQ(view.m_redoStack.GetSize(), redo);
        EXPECT_FALSE(doc.IsModified());

        // Exactly the room it needs: made, one undo step.
        view.m_editWordMode = false;
        view.m_letterLimit = held + edit.letters;
        view.m_letterLimitReports = 0;
        edit.run(view, prompt, clipboard);
        EXPECT_EQ(view.m_letterLimitReports, 0);
        int letters = 0;
        for (const Word* word : view.m_words)
            letters += word->m_letters.GetSize();
        EXPECT_EQ(letters, held + edit.letters);
        EXPECT_EQ(view.m_undoStack.GetSize(), undo + 1);
        EXPECT_TRUE(view.m_redoStack.IsEmpty());
        view.OnUndo();
    }
}

} // namespace
