#pragma once
// The walk the selection edits share.
#include "model/Word.h"

// Calls edit(Letters&) on every undeleted, selected letter, in word order
// then letter order.
template <class Edit>
void ForEachSelectedLetter(const CArray<Word*, Word*>& words, Edit edit)
{
    for (Word* word : words) {
        for (Letters* letter : word->m_letters) {
            if (!letter->m_deleted && letter->m_selected)
                edit(*letter);
        }
    }
}
