#pragma once
// Undoing a refused edit of one word in place: the edits that lay a word out
// again (the shape changes, the joining toggle, Edit Word) cannot tell where
// the letters and marks will land before they have laid it out.
#include "model/Word.h"

#include <memory>

// A copy of a word's letters taken before an edit changes them in place.
class WordRestorePoint {
public:
    explicit WordRestorePoint(Word& word);
    WordRestorePoint(const WordRestorePoint&) = delete;
    WordRestorePoint& operator=(const WordRestorePoint&) = delete;
    ~WordRestorePoint();

    // Gives every letter of the word back what it held at the copy. The
    // word must still hold the same letters.
    //
    // Trap: it holds the word by reference, so it must restore before the
    // refusal is reported. A report's message box runs an event loop, and a
    // handler failing there makes the view's words the undo top's again
    // (RestoreUndoTop), which frees this word.
    void Restore();

private:
    Word& m_word;
    std::unique_ptr<Word> m_copy;
};
