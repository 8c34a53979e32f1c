#include "engine/Relay.h"
#include "engine/VariantBranches.h"
#include "engine/VariantRings.h"

#include "model/GlyphIds.h"

namespace {

constexpr int CodeTah = 0x0637;
constexpr int CodeZah = 0x0638;

// The result of one click on a final letter: its new glyph, and the coupling
// that the step applies to the previous letter, if any.
struct FinalStep {
    int glyph;
    const FinalChainSegment* cross = nullptr; // a cross step to this segment's target
    bool lamCoupling = false;                 // a step inside FinalAlefLamRing
};

bool IsTahZah(const Letters* previous)
{
    return previous && (previous->m_code == CodeTah || previous->m_code == CodeZah);
}

// Whether a ya's long form gives way to the thin one after this letter.
bool YaRuleHolds(const Letters* previous)
{
    if (!previous)
        return false;
    switch (previous->m_code) {
    case 0x0633: case 0x0634: case 0x0635: case 0x0636: // seen, sheen, sad, dad
        return true;
    case 0x0626: case 0x0628: case 0x062A: case 0x062B: case 0x0646:
    case 0x0649: case 0x064A: case 0x067E: case 0x06CC:
        return previous->m_positionClass == PositionMedial;
    default:
        return false;
    }
}

FinalStep FindFinalStep(const Letters& letter, const Letters* previous)
{
    const int glyph = letter.m_glyph;
    for (const CodeRings& row : FinalPlainRings()) {
        if (!row.codes.Holds(letter.m_code))
            continue;
        for (const VariantRing& ring : row.rings) {
            if (ring.Holds(glyph))
                return {ring.Next(glyph), nullptr, FinalAlefLamRing.Holds(glyph)};
        }
    }
    for (const FinalChainSegment& segment : FinalChainSegments()) {
        if (!segment.codes.Holds(letter.m_code) || !segment.segment.Holds(glyph))
            continue;
        if (glyph < segment.segment.last)
            return {glyph + 1};
        if (!letter.m_prevConnectorFree)
            return {glyph};
        int target = segment.target;
        if (segment.yaRuleTarget != 0 && YaRuleHolds(previous))
            target = segment.yaRuleTarget;
        if (segment.tahZahTarget != 0 && IsTahZah(previous))
            target = segment.tahZahTarget;
        return {target, &segment};
    }
    return {glyph};
}

int Remapped(int glyph, ConnectorRemap remap)
{
    switch (remap) {
    case ConnectorRemap::BeToNoonBb:
        return glyph == 719 ? 743 : glyph == 721 ? 744 : glyph;
    case ConnectorRemap::NoonBbToBe:
        return glyph == 743 ? 719 : glyph == 744 ? 721 : glyph;
    case ConnectorRemap::None:
        break;
    }
    return glyph;
}

// The previous lam keeps pace with the alef: variant NN of one of its stem
// groups becomes variant MM when the alef steps from NN to MM.
void FollowLamCoupling(Letters& previous, int oldGlyph, int newGlyph)
{
    const int from = oldGlyph - FinalAlefLamRing.first;
    const int to = newGlyph - FinalAlefLamRing.first;
    for (const GlyphRun& group : LamCouplingGroups()) {
        if (previous.m_glyph == group.first + from) {
            previous.m_glyph = group.first + to;
            return;
        }
    }
}

// Gives the previous letter its connecting form before the new shape. A
// letter with no connecting form in this context (no letter group, a class
// other than initial or medial, an empty cell) keeps its glyph and flags:
// the lookup's answer for those is an isolated letter.
void ConnectPrevious(Letters& previous, const FinalChainSegment& segment)
{
    const int connector = ConnectorGlyph(segment.connector, previous.m_code,
                                         previous.m_positionClass, previous.m_afterKashida);
    if (connector == ConnectorGlyphMissing)
        return;
    previous.m_glyph = Remapped(connector, segment.remap);
    if (segment.connectorForm != FlagEffect::Keep)
        previous.m_connectorForm = segment.connectorForm == FlagEffect::Set;
    if (segment.setsChangeable)
        previous.m_changeable = true;
}

} // namespace

bool CycleFinalVariant(CEngineView& view, int wordIndex, int letterIndex)
{
    Word& word = *view.m_words[wordIndex];
    Letters& letter = *word.m_letters[letterIndex];
    // The re-lay chains from the letter's own index (the loader numbers a
    // file's letters by their place); test it now so that a bad index throws
    // before anything changes. A letter at index 0 (pasted alone, or from a
    // file) has no previous letter: the couplings that need one are skipped.
    const int anchor = letter.m_indexInWord;
    if (anchor >= 0)
        (void)word.m_letters[anchor];
    Letters* previous = letterIndex >= 1 ? word.m_letters[letterIndex - 1] : nullptr;

    const int oldGlyph = letter.m_glyph;
    const FinalStep step = FindFinalStep(letter, previous);
    letter.m_glyph = step.glyph;
    if (previous && step.lamCoupling)
        FollowLamCoupling(*previous, oldGlyph, step.glyph);
    if (previous && step.cross)
        ConnectPrevious(*previous, *step.cross);

    // Always, even when no glyph changed: the letter is the anchor.
    SaveMarkCentres(word);
    RefreshMetrics(letter);
    for (int k = anchor - 1; k >= 0; --k) {
        RefreshMetrics(*word.m_letters[k]);
        PlaceAfter(*word.m_letters[k], *word.m_letters[k + 1]);
    }
    MoveMarksWithLetters(word);
    return true;
}
