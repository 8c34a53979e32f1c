#include "engine/EngineView.h"
#include "engine/SelectedLetters.h"
#include "engine/ShiftLetters.h"

#include <memory>

namespace {

// How far a paste lands from the letters it was taken from.
constexpr float kPasteOffset = 20.0f;

// A copy of every selected, undeleted letter, one clipboard word per source
// word that gave one. With asCut the copies carry the flags Cut gives the
// source letters. The source letters are not touched, so a failed copy
// leaves the view as it was; content owns the copies either way.
void CopySelectedLetters(const CArray<Word*, Word*>& words, bool asCut, CArray<Word*, Word*>& content)
{
    for (const Word* word : words) {
        auto copied = std::make_unique<Word>();
        for (const Letters* letter : word->m_letters) {
            if (letter->m_deleted || !letter->m_selected)
                continue;
            auto copy = std::make_unique<Letters>();
            CopyLetter(*letter, *copy);
            if (asCut) {
                copy->m_selected = false;
                copy->m_deleted = true;
                copy->m_markSelected = false;
            }
            copied->m_letters.Add(copy.get());
            copy.release();
        }
        if (copied->m_letters.IsEmpty())
            continue;
        content.Add(copied.get());
        copied.release();
    }
}

// Makes content the clipboard's words, destroying what it held.
void ReplaceClipboard(CArray<Word*, Word*>& clipboard, UndoRedo& content)
{
    DestroyWords(clipboard);
    clipboard = std::move(content.m_words);
    content.m_words.RemoveAll();
}

} // namespace

void CEngineView::OnEditCut(CArray<Word*, Word*>& clipboard)
{
    if (!m_hasSelection)
        return;
    UndoRedo content;
    CopySelectedLetters(m_words, true, content.m_words);
    ReplaceClipboard(clipboard, content);
    if (clipboard.IsEmpty())
        return;

    // Cut letters keep their place, unlike deleted ones.
    ForEachSelectedLetter(m_words, [](Letters& letter) {
        letter.m_selected = false;
        letter.m_deleted = true;
        letter.m_markSelected = false;
    });
    EndSelectionEdit();
}

void CEngineView::OnEditCopy(CArray<Word*, Word*>& clipboard)
{
    if (!m_hasSelection)
        return;
    UndoRedo content;
    CopySelectedLetters(m_words, false, content.m_words);
    ReplaceClipboard(clipboard, content);
}

void CEngineView::OnEditPaste(const CArray<Word*, Word*>& clipboard)
{
    if (clipboard.IsEmpty())
        return;
    std::int64_t letters = 0;
    for (const Word* word : clipboard)
        letters += word->m_letters.GetSize();
    if (!AdmitsLetters(letters))
        return;
    // The pasted words are made before the view changes.
    UndoRedo pasted;
    const int base = m_words.GetSize();
    for (const Word* source : clipboard) {
        std::unique_ptr<Word> word(CopyWord(*source));
        NumberLetters(*word, base + pasted.m_words.GetSize());
        for (Letters* letter : word->m_letters) {
            letter->m_deleted = false;
            if (letter->m_secondaryChangeable)
                letter->m_changeable = false;
            letter->m_secondaryChangeable = false;
        }
        pasted.m_words.Add(word.get());
        word.release();
    }
    if (ShiftLetters(pasted.m_words, kPasteOffset, kPasteOffset, [](const Letters&) {
            return ShiftedPart::LetterAndMark;
        }) == ShiftOutcome::Refused) {
        ReportCoordinateLimit();
        return;
    }

    // A letter with only its mark selected keeps that mark selected.
    ForEachSelectedLetter(m_words, [](Letters& letter) {
        letter.m_selected = false;
        letter.m_markSelected = false;
    });
    for (Word*& word : pasted.m_words) {
        m_words.Add(word);
        word = nullptr; // the view owns it now
    }

    // Letters cut elsewhere come unselected, copied ones selected.
    m_showHandles = false;
    DeriveStateFromLetters();
    PushUndoSnapshot();
    InvalidateView();
}
