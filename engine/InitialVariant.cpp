#include "engine/Relay.h"
#include "engine/VariantBranches.h"
#include "engine/VariantRings.h"

#include "model/GlyphIds.h"

bool CycleInitialVariant(CEngineView& view, int wordIndex, int letterIndex)
{
    Word& word = *view.m_words[wordIndex];
    Letters& letter = *word.m_letters[letterIndex];
    // Bounds-tested before anything changes: an initial letter with no next
    // letter throws here.
    Letters& next = *word.m_letters[letterIndex + 1];

    int newGlyph = GlyphIdNone;
    for (const VariantRing& ring : InitialRings()) {
        if (ring.Holds(letter.m_glyph)) {
            newGlyph = ring.Next(letter.m_glyph);
            break;
        }
    }
    if (newGlyph == GlyphIdNone || newGlyph == letter.m_glyph)
        return false;

    const float oldCentreX = letter.m_metrics.width * 0.5f + letter.m_x;
    const float oldCentreY = letter.m_metrics.height * 0.5f + letter.m_y;
    letter.m_glyph = newGlyph;
    RefreshMetrics(next); // the anchor: keeps its m_x and m_y
    RefreshMetrics(letter);
    PlaceAfter(letter, next);
    // Only this letter moves, so only its mark follows.
    if (letter.m_hasMark)
        MoveMarkWithLetter(letter, oldCentreX, oldCentreY);
    return true;
}
