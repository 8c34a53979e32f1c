#pragma once
// One joined group of letters (or one palette item). The word owns its
// letters; letters are only ever appended, never removed or reordered, so
// indexes stay valid for the life of the word.
#include "model/Letters.h"
#include "platform/core/CArray.h"

class Word : public CObject {
public:
    Word() = default;
    ~Word() override;

    // Stores or loads the word record: the letter count, then each letter's
    // record. Loading appends the letters it reads (WordArchive.cpp).
    void Serialize(CArchive& ar) override;

    CArray<Letters*, Letters*> m_letters;
    // The count as last stored or loaded; not carried by copies.
    int32_t m_letterCount = 0;
};

// Copies every member of source into target except m_savedMetrics.
void CopyLetter(const Letters& source, Letters& target);

// The one deep copy of a word used everywhere (undo records, clipboard,
// loaded words). The caller owns the result; it shares nothing with source.
Word* CopyWord(const Word& source);

// Destroys every word of the array and empties it.
void DestroyWords(CArray<Word*, Word*>& words);
