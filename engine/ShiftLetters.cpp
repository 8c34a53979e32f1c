/*
 * Checks whether shifting one letter's position and mark by an offset stays within
 * MaxDocumentCoordinate, and applies that shift. The checking and shifting functions walk the same
 * ShiftedPart cases and both compute each coordinate through Shifted, so the value tested is
 * exactly the value later stored. ShiftLetters in the header checks every letter before it shifts
 * any.
 */
#include "engine/ShiftLetters.h"

#include "model/DocumentLimits.h"

namespace {

// The one sum both the test and the shift make, so that the value tested is
// the value stored.
float Shifted(float coordinate, float offset)
{
    // A zero offset returns the coordinate itself instead of adding 0.0f, so an axis that does not
    // move keeps its stored value exactly.
    return offset == 0.0f ? coordinate : coordinate + offset;
}

bool Within(float coordinate, float offset)
{
    return WithinBound(Shifted(coordinate, offset), MaxDocumentCoordinate);
}

} // namespace

bool ShiftStaysWithinLimits(const Letters& letter, ShiftedPart part, float dx, float dy)
{
    switch (part) {
    case ShiftedPart::None:
        return true;
    case ShiftedPart::LetterAndMark:
        if (!Within(letter.m_x, dx) || !Within(letter.m_y, dy))
            return false;
        // LetterAndMark goes on to test the mark as well, so the letter passes only when all four
        // coordinates do.
        [[fallthrough]];
    case ShiftedPart::Mark:
        return Within(letter.m_markX, dx) && Within(letter.m_markY, dy);
    }
    return true;
}

void ShiftLetter(Letters& letter, ShiftedPart part, float dx, float dy)
{
    switch (part) {
    case ShiftedPart::None:
        return;
    case ShiftedPart::LetterAndMark:
        letter.m_x = Shifted(letter.m_x, dx);
        letter.m_y = Shifted(letter.m_y, dy);
        [[fallthrough]];
    case ShiftedPart::Mark:
        letter.m_markX = Shifted(letter.m_markX, dx);
        letter.m_markY = Shifted(letter.m_markY, dy);
        return;
    }
}
