#pragma once
// One joined group of letters (or one palette item). The word owns its
// letters; letters are only ever appended, never removed or reordered, so
// indexes stay valid for the life of the word.
#include "model/Letters.h"
#include "model/WordStorage.h"
#include "platform/core/CArray.h"

#include <cstddef>

class Word : public CObject {
public:
    Word() = default;
    // A word of letterCount default letters, made in one block from
    // storage; the array of their pointers comes from storage too.
    explicit Word(int letterCount, LetterStorage storage = LetterStorage::Arena);
    ~Word() override;

    // `new Word` makes the object on the default allocator, and
    // `new (storage) Word(...)` in storage; delete frees either.
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, LetterStorage storage);
    static void operator delete(void* memory) noexcept;
    // Frees the object of a constructor that threw.
    static void operator delete(void* memory, LetterStorage storage) noexcept;

    // Stores the word record: the letter count, then each letter's record.
    // Storing only (a loading archive throws CArchiveException): a word is
    // loaded with LoadRecord, which needs the letters left in the document.
    void Serialize(CArchive& ar) override;
    // Loads the word record, appending the letters it reads, and refuses
    // (CArchiveException) a letter count that is negative or above
    // letterBudget before reading any letter, and a letter that no edit could
    // make. The message names the letter.
    void LoadRecord(CArchive& ar, std::int64_t letterBudget);

    // A letter appended with m_letters.Add(new Letters) becomes the word's
    // own: the word deletes it. A letter belongs to the word that made or
    // received it and is never moved to another word.
    CArray<Letters*, Letters*, WordStorageAllocator<Letters*>> m_letters;
    // The count as last stored or loaded; not carried by copies.
    int32_t m_letterCount = 0;

private:
    friend Word* HoldWord(Word* word);
    friend void ReleaseWord(Word* word);

    // A copy of source (CopyWord) when source is not null, letterCount
    // being its letter count.
    Word(int letterCount, LetterStorage storage, const Word* source);
    friend Word* CopyWord(const Word& source, LetterStorage storage);

    bool InLetterBlock(const Letters* letter) const;

    // The letters made by Word(int), in one block.
    Letters* m_letterBlock = nullptr;
    int m_letterBlockSize = 0;
    LetterStorage m_letterStorage = LetterStorage::DefaultHeap; // as m_letters' allocator
    // Holders of a word shared between undo records (HoldWord). A word that
    // is never shared has one: whoever made it.
    int m_holders = 1;
};

// Bytes of one letter's record in a file (LettersArchive.cpp).
constexpr std::size_t LetterRecordBytes = 126;
// Bytes of the word's record in a file: its letter count, then the letters.
std::size_t StoredWordBytes(const Word& word);

// Copies every member of source into target except m_savedMetrics, with
// the padding between them.
void CopyLetter(const Letters& source, Letters& target);

// Whether the two letters hold the same bits in every member that CopyLetter
// copies, so that either may stand in for the other. Floats are compared by
// their bits: -0 and +0 differ, and a NaN is the same as itself.
bool SameLetter(const Letters& a, const Letters& b);
// SameLetter for every letter, in order, and the same number of letters.
bool SameWord(const Word& a, const Word& b);
// SameWord, except that the selection flags (m_selected, m_markSelected) may
// differ: the words hold the same content, as an edit sees it.
bool SameWordApartFromSelection(const Word& a, const Word& b);

// A word of letterCount default letters whose object, letter pointers and
// letters all come from storage. The caller owns it.
Word* NewWord(int letterCount, LetterStorage storage = LetterStorage::Arena);

// Numbers the word's letters as the document's word `wordIndex`: each
// letter's m_wordIndex, and its m_indexInWord from its place in the word. A
// document's words are numbered so: the shape changes index a word's letters
// with m_indexInWord.
void NumberLetters(Word& word, int wordIndex);

// The one deep copy of a word used everywhere (undo records, clipboard,
// loaded words). The caller owns the result; it shares nothing with source.
Word* CopyWord(const Word& source, LetterStorage storage = LetterStorage::Arena);

// Destroys every word of the array and empties it. The words must not be
// shared (HoldWord).
void DestroyWords(CArray<Word*, Word*>& words);

// Sharing of unchanged words between undo records: a shared word is never
// changed again. HoldWord adds a holder and returns the word; ReleaseWord
// drops one and destroys the word with its last holder.
Word* HoldWord(Word* word);
void ReleaseWord(Word* word);
