// Every edit that moves or places letters or marks, at the document's
// coordinate limit (MaxDocumentCoordinate), the bound the loader holds a file
// to: an edit that would take one letter or mark past it is refused whole,
// changing nothing and reporting it once; one that ends on the bound goes
// through; and whatever the edits do, the saved document opens again.
#include "EditingFixture.h"
#include "ScriptedPrompt.h"

#include "engine/GlyphMetricsTable.h"
#include "model/LetterLimits.h"
#include "platform/core/CArchive.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kEdge = MaxDocumentCoordinate;
constexpr int Beh = 0x0628;
constexpr int Alef = 0x0627;

// An opened document with the frame's clipboard and a scripted text dialog.
struct LimitDocument : EditingDocument {
    LimitDocument() { doc.SetView(&view); }
    ~LimitDocument() { DestroyWords(clipboard); }

    // Copies word w to the clipboard, as Copy does with it selected.
    void CopyToClipboard(int w)
    {
        SelectWords({w});
        view.OnEditCopy(clipboard);
        view.OnDeselectAll();
    }

    // A word of real glyphs: the letters (code, glyph, position class) at
    // kTestSize, each at the x given, on one baseline.
    void AddGlyphWord(std::initializer_list<std::tuple<int, int, int, float>> letters, float y = 300)
    {
        auto* word = new Word;
        doc.m_loadedWords.Add(word);
        for (const auto& [code, glyph, positionClass, x] : letters) {
            auto* letter = new Letters;
            letter->m_code = code;
            letter->m_glyph = glyph;
            letter->m_positionClass = positionClass;
            letter->m_changeable = true;
            letter->m_size = 0.04f;
            letter->m_metrics = GetGlyphMetrics(glyph, 0.04f);
            letter->m_wordIndex = doc.m_loadedWords.GetUpperBound();
            letter->m_indexInWord = word->m_letters.Add(letter);
            letter->m_x = x;
            letter->m_y = y;
        }
    }

    // Every letter's record as the file has it, word by word.
    std::vector<std::unique_ptr<Word>> Copies() const
    {
        std::vector<std::unique_ptr<Word>> copies;
        for (const Word* word : view.m_words)
            copies.emplace_back(CopyWord(*word));
        return copies;
    }

    CArray<Word*, Word*> clipboard;
    ScriptedPrompt prompt;
};

// A deleted mark left at (x, y), however far from its letter: a shape change
// moves the mark as far as its letter's box centre, so a mark on the bound
// goes past it when the centre moves that way (right or down in both cases).
void ParkDeletedMark(Letters& letter, float x, float y)
{
    letter.m_hasMark = true;
    letter.m_markDeleted = true;
    letter.m_markGlyph = GlyphIdDot;
    letter.m_markSize = letter.m_size;
    letter.m_markX = x;
    letter.m_markY = y;
}

struct LimitCase {
    const char* name;
    std::function<void(LimitDocument&)> prepare; // builds and opens the document
    std::function<void(LimitDocument&)> edit;
};

std::vector<LimitCase> EditsPastTheLimit()
{
    return {
        // The steps of the report: a letter at x = -9,999,999, Select All, Left.
        {"nudge left", [](LimitDocument& d) { d.AddWord({-9999999, -9999000}); d.Open(); d.view.OnSelectAll(); },
         [](LimitDocument& d) { EXPECT_FALSE(d.view.Nudge(NudgeLeft, false, false)); }},
        // One word near the edge, one far from it: the far one stays too.
        {"nudge down, the run's second step",
         [](LimitDocument& d) {
             d.AddWord({100}, kEdge - 8);
             d.AddWord({300});
             d.Open();
             d.view.OnSelectAll();
             EXPECT_TRUE(d.view.Nudge(NudgeDown, false, false)); // to kEdge - 3
         },
         [](LimitDocument& d) { EXPECT_FALSE(d.view.Nudge(NudgeDown, false, true)); }},
        {"fine nudge of a selected mark alone",
         [](LimitDocument& d) {
             d.AddWord({100}, -kEdge + 5); // its mark 5 above: on the edge
             d.Open();
             d.At(0, 0).m_markSelected = true;
             d.view.m_hasMarkSelection = true;
         },
         [](LimitDocument& d) { EXPECT_FALSE(d.view.Nudge(NudgeUp, true, false)); }},
        {"move commit",
         [](LimitDocument& d) {
             d.AddWord({kEdge - 30, kEdge - 10});
             d.AddWord({0});
             d.Open();
             d.view.OnSelectAll();
             d.view.m_movingSelection = true;
             d.view.m_pressPoint = {100, 100};
         },
         [](LimitDocument& d) { EXPECT_FALSE(d.view.CommitSelectionMove({111, 90})); }},
        {"mark drag",
         [](LimitDocument& d) {
             d.AddWord({100}, -kEdge + 7); // its mark 5 above
             d.Open();
             d.At(0, 0).m_markSelected = true;
             d.view.m_draggingMark = true;
             d.view.m_pressPoint = {100, 100};
         },
         [](LimitDocument& d) { EXPECT_FALSE(d.view.CommitMarkDrag({100, 97})); }},
        {"paste 20 right and down of letters cut near the edge",
         [](LimitDocument& d) {
             d.AddWord({100, kEdge - 19});
             d.Open();
             d.CopyToClipboard(0);
         },
         [](LimitDocument& d) { d.view.OnEditPaste(d.clipboard); }},
        {"palette item centred beyond the edge",
         [](LimitDocument& d) {
             d.AddWord({100});
             d.Open();
         },
         [](LimitDocument& d) { d.view.InsertPaletteItem(1690, {10000100, 100}); }},
        // Words run leftwards from the click.
        {"typing at a click near the left edge",
         [](LimitDocument& d) {
             d.AddWord({100});
             d.Open();
             d.view.m_contextPoint = {-kEdge + 40, 200};
             d.prompt.m_answers.push_back(CString(u"\u0628\u0628 \u0628\u0628 \u0628\u0628"));
         },
         [](LimitDocument& d) { d.view.RightRelease({static_cast<int>(-kEdge) + 40, 200}, false, d.prompt); }},
        {"typing a long line",
         [](LimitDocument& d) {
             d.Open();
             d.view.m_contextPoint = {-kEdge + 1000, 200};
             std::u16string text;
             for (int k = 0; k < 200; ++k)
                 text += u"\u0628\u0627 ";
             d.prompt.m_answers.push_back(CString(text));
         },
         [](LimitDocument& d) { d.view.RightRelease({static_cast<int>(-kEdge) + 1000, 200}, false, d.prompt); }},
        // The new text goes where the old word began; the old word stays.
        {"Edit Word with a longer text",
         [](LimitDocument& d) {
             d.AddGlyphWord({{Beh, 45, PositionIsolated, -kEdge + 10}});
             d.Open();
             d.view.m_editWordMode = true;
             d.prompt.m_answers.push_back(CString(u"\u0628\u0628\u0628\u0628\u0628\u0628 \u0628\u0628\u0628\u0628"));
         },
         [](LimitDocument& d) { d.view.RightRelease({static_cast<int>(-kEdge) + 20, 305}, false, d.prompt); }},
        // Ten times as wide to the left, from near the left edge.
        {"resize past the edge",
         [](LimitDocument& d) {
             d.AddWord({-kEdge + 10, -kEdge + 50});
             d.Open();
             d.view.OnSelectAll();
             d.view.ShowResizeHandles();
             d.view.m_resizing = true;
         },
         [](LimitDocument& d) {
             const float right = d.view.m_selRight;
             EXPECT_FALSE(d.view.CommitResize({right - 10 * (right - d.view.m_selLeft), right, 300}, HandleBottom));
         }},
        {"shape change taking a mark on the bound past it",
         [](LimitDocument& d) {
             d.AddGlyphWord({{Beh, 45, PositionIsolated, -21.8f}});
             ParkDeletedMark(*d.doc.m_loadedWords[0]->m_letters[0], kEdge, kEdge);
             d.Open();
             d.view.m_changeLettersMode = true;
         },
         [](LimitDocument& d) { d.view.RightPress({0, 305}, false, false); }},
        {"kashida taking a mark on the bound past it",
         [](LimitDocument& d) {
             d.AddGlyphWord({{Beh, 1400, PositionInitial, 0}, {Alef, 301, PositionFinal, 0}});
             Word& word = *d.doc.m_loadedWords[0];
             Letters& first = *word.m_letters[0];
             Letters& last = *word.m_letters[1];
             // Chained as composition leaves them, the first letter under
             // the click.
             first.m_x = -first.m_metrics.width * 0.5f + 0.02f;
             last.m_x = (first.m_x - first.m_metrics.entryDx) - last.m_metrics.exitDx;
             last.m_y = (first.m_y - first.m_metrics.entryDy) - last.m_metrics.exitDy;
             ParkDeletedMark(first, kEdge, kEdge);
             d.Open();
             d.view.m_changeLettersMode = true;
         },
         [](LimitDocument& d) { d.view.RightPress({0, 305}, true, false); }},
    };
}

bool EveryLetterWithinLimits(const CArray<Word*, Word*>& words)
{
    for (const Word* word : words)
        for (const Letters* letter : word->m_letters)
            if (!WithinDocumentLimits(*letter))
                return false;
    return true;
}

TEST(CoordinateLimit, AnEditThatWouldPassTheLimitChangesNothingAndSaysSo)
{
    for (const LimitCase& c : EditsPastTheLimit()) {
        SCOPED_TRACE(c.name);
        LimitDocument d;
        c.prepare(d);
        const auto before = d.Copies();
        const int snapshots = d.Snapshots();
        const bool modified = d.doc.IsModified();
        c.edit(d);
        EXPECT_EQ(d.view.m_words.GetSize(), static_cast<int>(before.size()));
        for (std::size_t w = 0; w < before.size() && w < static_cast<std::size_t>(d.view.m_words.GetSize()); ++w)
            EXPECT_TRUE(SameWordApartFromSelection(*d.view.m_words[static_cast<int>(w)], *before[w])) << "word " << w;
        EXPECT_TRUE(EveryLetterWithinLimits(d.view.m_words));
        EXPECT_EQ(d.Snapshots(), snapshots);
        EXPECT_EQ(d.doc.IsModified(), modified);
        EXPECT_EQ(d.view.m_coordinateLimitReports, 1);
    }
}

// A handler that fails while the refusal's message box is open makes the
// words the undo top's again (RestoreUndoTop), freeing the words the view
// holds; the refused edit must have put them back already, and touches
// them no more once it has reported.
TEST(CoordinateLimit, AHandlerFailingWhileTheRefusalIsShownFindsTheWordsAsBefore)
{
    for (const LimitCase& c : EditsPastTheLimit()) {
        SCOPED_TRACE(c.name);
        LimitDocument d;
        c.prepare(d);
        const auto before = d.Copies();
        bool changedWhileShown = true;
        d.view.m_whileReporting = [&] { changedWhileShown = d.view.RestoreUndoTop(); };
        c.edit(d);
        EXPECT_FALSE(changedWhileShown);
        ASSERT_EQ(d.view.m_words.GetSize(), static_cast<int>(before.size()));
        for (std::size_t w = 0; w < before.size(); ++w)
            EXPECT_TRUE(SameWordApartFromSelection(*d.view.m_words[static_cast<int>(w)], *before[w])) << "word " << w;
        EXPECT_EQ(d.view.m_coordinateLimitReports, 1);
    }
}

// The bound itself is a place an edit may take a letter or mark to.
TEST(CoordinateLimit, AnEditThatEndsOnTheLimitGoesThrough)
{
    const struct {
        const char* name;
        std::function<void(LimitDocument&)> prepare;
        std::function<void(LimitDocument&)> edit;
        std::function<float(LimitDocument&)> moved; // the coordinate that lands on the bound
    } cases[] = {
        {"fine nudge left", [](LimitDocument& d) { d.AddWord({-9999999}); d.Open(); d.view.OnSelectAll(); },
         [](LimitDocument& d) { EXPECT_TRUE(d.view.Nudge(NudgeLeft, true, false)); },
         [](LimitDocument& d) { return -d.At(0, 0).m_x; }},
        {"move commit",
         [](LimitDocument& d) {
             d.AddWord({kEdge - 11});
             d.Open();
             d.view.OnSelectAll();
             d.view.m_movingSelection = true;
             d.view.m_pressPoint = {100, 100};
         },
         [](LimitDocument& d) { EXPECT_TRUE(d.view.CommitSelectionMove({111, 100})); },
         [](LimitDocument& d) { return d.At(0, 0).m_x; }},
        {"mark drag",
         [](LimitDocument& d) {
             d.AddWord({100});
             d.Open();
             d.At(0, 0).m_markY = -kEdge + 3;
             d.At(0, 0).m_markSelected = true;
             d.view.m_draggingMark = true;
             d.view.m_pressPoint = {100, 100};
         },
         [](LimitDocument& d) { EXPECT_TRUE(d.view.CommitMarkDrag({100, 97})); },
         [](LimitDocument& d) { return -d.At(0, 0).m_markY; }},
        {"paste",
         [](LimitDocument& d) {
             d.AddWord({kEdge - 20});
             d.Open();
             d.CopyToClipboard(0);
         },
         [](LimitDocument& d) { d.view.OnEditPaste(d.clipboard); },
         [](LimitDocument& d) { return d.At(1, 0).m_x; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LimitDocument d;
        c.prepare(d);
        const int snapshots = d.Snapshots();
        c.edit(d);
        EXPECT_EQ(c.moved(d), kEdge);
        EXPECT_EQ(d.Snapshots(), snapshots + 1);
        EXPECT_EQ(d.view.m_coordinateLimitReports, 0);
    }
}

// The report's steps and every other moving edit, tried on a document whose
// letters stand at the edges: each either moves within the bound or is
// refused, and the document saved afterwards opens again.
TEST(CoordinateLimit, WhatTheEditsLeaveIsSavedAndOpensAgain)
{
    LimitDocument d;
    d.AddWord({-9999999, -9999990}, -9999995);
    d.AddWord({kEdge - 12, kEdge - 2}, kEdge - 25);
    d.Open();
    d.view.OnSelectAll();
    for (const NudgeDirection direction : {NudgeLeft, NudgeUp, NudgeRight, NudgeDown})
        for (int press = 0; press < 4; ++press)
            d.view.Nudge(direction, press % 2 == 0, press > 0);
    d.view.m_movingSelection = true;
    d.view.m_pressPoint = {0, 0};
    d.view.CommitSelectionMove({-30, 40});
    d.view.OnEditCopy(d.clipboard);
    for (int paste = 0; paste < 3; ++paste)
        d.view.OnEditPaste(d.clipboard);
    d.view.OnDeselectAll();
    d.At(1, 1).m_markSelected = true;
    d.view.m_draggingMark = true;
    d.view.CommitMarkDrag({0, -40});
    d.view.InsertPaletteItem(1690, {static_cast<int>(kEdge), static_cast<int>(-kEdge)});
    d.view.m_contextPoint = {-kEdge + 100, 0};
    d.view.ComposeText(CString(u"\u0628\u0627 \u0628\u0627 \u0628\u0627"));

    std::ostringstream out(std::ios::binary);
    CArchive store(out);
    d.doc.Serialize(store);
    std::istringstream in(out.str(), std::ios::binary);
    CArchive load(in);
    CMyDoc reopened;
    EXPECT_NO_THROW(reopened.Serialize(load));
    EXPECT_EQ(reopened.m_loadedWords.GetSize(), d.view.m_words.GetSize());
    EXPECT_GT(d.view.m_coordinateLimitReports, 0);
}

} // namespace
