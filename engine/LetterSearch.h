#pragma once
// The searches over all letters, in word order then letter order.
#include "engine/LetterBoxes.h"

#include <cmath>
#include <optional>

// The first letter that `holds` accepts.
template <class Pred>
LetterRef FirstLetterWhere(const CArray<Word*, Word*>& words, Pred holds)
{
    for (int w = 0; w < words.GetSize(); ++w) {
        const auto& letters = words[w]->m_letters;
        for (int i = 0; i < letters.GetSize(); ++i) {
            if (holds(*letters[i]))
                return {w, i};
        }
    }
    return {};
}

// The search behind the click tests: among the candidate boxes that hold the
// point strictly, the one whose centre is horizontally nearest, measured in
// whole units (truncated); the earlier candidate wins a tie, and a distance
// of 5000 or more never wins.
// boxOf(const Letters&) answers the letter's candidate box, or nothing when the
// letter is no candidate.
template <class BoxOf>
LetterRef NearestHit(const CArray<Word*, Word*>& words, DocumentPoint p, BoxOf boxOf)
{
    int best = 5000;
    LetterRef found;
    for (int w = 0; w < words.GetSize(); ++w) {
        const auto& letters = words[w]->m_letters;
        for (int i = 0; i < letters.GetSize(); ++i) {
            const std::optional<GlyphBox> box = boxOf(*letters[i]);
            if (!box || !box->StrictlyHolds(p))
                continue;
            // Compared as a float first, so a damaged box far out cannot
            // overflow the whole-number distance.
            const float distance = std::fabs(p.x - box->CentreX());
            if (!(distance < 5000.0f))
                continue;
            const int whole = static_cast<int>(distance);
            if (whole < best) {
                best = whole;
                found = {w, i};
            }
        }
    }
    return found;
}
