#pragma once
// A letter against what a document may hold (DocumentLimits.h): its
// positions, word width and metrics within MaxDocumentCoordinate, its sizes
// within MaxLetterSize. The loader refuses a letter beyond them, and the
// edits that lay letters out refuse a result beyond them.
#include "model/Word.h"

#include <optional>

// One bounded number of a letter, named as the loader's messages name it.
struct BoundedItem {
    const char* name;
    float value;
    float bound;
};

// The first of the letter's bounded numbers that fails WithinBound, or none.
std::optional<BoundedItem> FirstItemBeyondBound(const Letters& letter);

// Whether every bounded number of the letter is within its bound.
inline bool WithinDocumentLimits(const Letters& letter)
{
    return !FirstItemBeyondBound(letter).has_value();
}

// WithinDocumentLimits for every letter of the word.
bool WordWithinLimits(const Word& word);
