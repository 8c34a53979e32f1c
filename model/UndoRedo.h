#pragma once
#include "model/Word.h"

// One undo or redo record: a deep copy of all of a view's words. The record
// owns its words.
class UndoRedo {
public:
    UndoRedo() = default;
    UndoRedo(const UndoRedo&) = delete;
    UndoRedo& operator=(const UndoRedo&) = delete;
    ~UndoRedo() { DestroyWords(m_words); }

    CArray<Word*, Word*> m_words;
};
