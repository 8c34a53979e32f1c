#pragma once
#include "model/Word.h"

// One undo or redo record: all of a view's words as they were after an edit;
// while it is the undo top, with the selection made since (RecordSelection).
// The record holds each word through HoldWord: a word that the edit did not
// change is the previous record's word, shared, and a record's words are
// never changed. A word put in by hand (new Word) has one holder, the record.
class UndoRedo {
public:
    UndoRedo() = default;
    UndoRedo(const UndoRedo&) = delete;
    UndoRedo& operator=(const UndoRedo&) = delete;
    ~UndoRedo()
    {
        for (Word* word : m_words)
            ReleaseWord(word);
        m_words.RemoveAll();
    }

    CArray<Word*, Word*> m_words;
};
