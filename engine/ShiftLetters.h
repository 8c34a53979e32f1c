#pragma once
// The move that the nudges, the drag commits and Paste share: letters and
// marks shifted by one offset, every one of them or none.
#include "model/Word.h"

// What a move shifts of one letter.
enum class ShiftedPart {
    None,
    Mark,          // m_markX, m_markY
    LetterAndMark, // m_x, m_y and the mark's coordinates, mark or not
};

enum class ShiftOutcome {
    NothingToShift, // no letter has a part to shift
    Shifted,
    Refused, // some coordinate would pass MaxDocumentCoordinate: nothing moved
};

// Whether shifting `part` of the letter by (dx, dy) keeps every shifted
// coordinate within MaxDocumentCoordinate (WithinBound).
bool ShiftStaysWithinLimits(const Letters& letter, ShiftedPart part, float dx, float dy);
// Shifts `part` of the letter by (dx, dy), computing each coordinate as
// ShiftStaysWithinLimits did. An offset of 0 leaves its axis untouched.
void ShiftLetter(Letters& letter, ShiftedPart part, float dx, float dy);

// Shifts partOf(const Letters&) of every letter of the words by (dx, dy),
// or, when one shifted coordinate would pass the bound, nothing at all.
template <class PartOf>
ShiftOutcome ShiftLetters(const CArray<Word*, Word*>& words, float dx, float dy, PartOf partOf)
{
    bool any = false;
    for (const Word* word : words) {
        for (const Letters* letter : word->m_letters) {
            const ShiftedPart part = partOf(*letter);
            if (part == ShiftedPart::None)
                continue;
            if (!ShiftStaysWithinLimits(*letter, part, dx, dy))
                return ShiftOutcome::Refused;
            any = true;
        }
    }
    if (!any)
        return ShiftOutcome::NothingToShift;
    for (Word* word : words)
        for (Letters* letter : word->m_letters)
            ShiftLetter(*letter, partOf(*letter), dx, dy);
    return ShiftOutcome::Shifted;
}
