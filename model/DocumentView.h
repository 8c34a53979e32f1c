#pragma once
// What a document needs of the one view that shows it. The view owns the
// document's words while it is open; the document reaches them only through
// this interface, so a save always writes its own view's words, whichever
// view is active.
#include "model/Word.h"

class DocumentView {
public:
    // The view's words in creation order. Storing sets each word's
    // m_letterCount and each letter's m_savedMetrics and changes nothing else.
    virtual CArray<Word*, Word*>& GetViewWords() = 0;
    // The view's m_saved: true while it has no unsaved changes.
    virtual bool IsSaved() const = 0;
    virtual void SetSaved(bool saved) = 0;

protected:
    ~DocumentView() = default;
};
