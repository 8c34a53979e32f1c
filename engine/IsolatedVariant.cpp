#include "engine/Relay.h"
#include "engine/VariantBranches.h"
#include "engine/VariantRings.h"

namespace {

// The ring that steps this letter: its code's letter ring, else a dot ring.
// The two sets of ids do not overlap, so at most one holds the glyph.
const VariantRing* IsolatedRingOf(const Letters& letter)
{
    for (const CodeRings& row : IsolatedLetterRings()) {
        if (row.codes.Holds(letter.m_code) && row.rings[0].Holds(letter.m_glyph))
            return &row.rings[0];
    }
    for (const VariantRing& ring : MarkRings()) {
        if (ring.Holds(letter.m_glyph))
            return &ring;
    }
    return nullptr;
}

} // namespace

bool CycleIsolatedVariant(CEngineView& view, int wordIndex, int letterIndex)
{
    Letters& letter = *view.m_words[wordIndex]->m_letters[letterIndex];
    if (const VariantRing* ring = IsolatedRingOf(letter))
        letter.m_glyph = ring->Next(letter.m_glyph);

    // The box keeps its top-left corner; the mark follows the box centre.
    const float oldCentreX = letter.m_metrics.width * 0.5f + letter.m_x;
    const float oldCentreY = letter.m_metrics.height * 0.5f + letter.m_y;
    RefreshMetrics(letter);
    if (letter.m_hasMark)
        MoveMarkWithLetter(letter, oldCentreX, oldCentreY);
    return true;
}
