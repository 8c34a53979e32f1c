#include "engine/MedialVariants.h"

#include "engine/MedialVariantTables.h"
#include "engine/Relay.h"

namespace {

constexpr int CodeTah = 0x0637;
constexpr int CodeZah = 0x0638;

// One click's result: the clicked letter's new glyph and the step that made
// it (none when the glyph stays or a plain ring moved it).
struct MedialStep {
    int glyph;
    const MedialChainStep* chainStep = nullptr;
};

MedialStep FindMedialStep(const Letters& letter, const Letters& previous)
{
    const int glyph = letter.m_glyph;
    const LetterGroup group = LetterGroupOf(letter.m_code);
    if (group == LetterGroupNone)
        return {glyph};
    for (const MedialRing& ring : MedialRings()) {
        if (ring.group == group && ring.ring.Holds(glyph))
            return {ring.ring.Next(glyph)};
    }
    for (const MedialChainStep& step : MedialChainSteps()) {
        if (step.group != group || step.from != glyph)
            continue;
        if (step.kind == MedialStepKind::FreeOnlyCross && !letter.m_prevConnectorFree)
            return {glyph};
        const bool afterTahZah = previous.m_code == CodeTah || previous.m_code == CodeZah;
        return {afterTahZah && step.tahZahTo != 0 ? step.tahZahTo : step.to, &step};
    }
    return {glyph};
}

void Apply(FlagEffect effect, bool& flag)
{
    if (effect != FlagEffect::Keep)
        flag = effect == FlagEffect::Set;
}

// The cross step's coupling. A previous letter with no connecting form here
// (no letter group, an empty cell) keeps its glyph and flags: the lookup's
// answer for those is an isolated letter.
void ConnectPrevious(Letters& previous, Letters& next, const MedialChainStep& step)
{
    Apply(step.flags.nextFree, next.m_prevConnectorFree);
    const int connector = ConnectorGlyph(step.connector, previous.m_code,
                                         previous.m_positionClass, previous.m_afterKashida);
    if (connector == ConnectorGlyphMissing)
        return;
    previous.m_glyph = connector;
    RefreshMetrics(previous);
    Apply(step.flags.previousConnectorForm, previous.m_connectorForm);
    Apply(step.flags.previousChangeable, previous.m_changeable);
}

} // namespace

bool CycleMedialVariant(CEngineView& view, int wordIndex, int letterIndex)
{
    Word& word = *view.m_words[wordIndex];
    Letters& letter = *word.m_letters[letterIndex];
    Letters& next = *word.m_letters[letterIndex + 1];
    Letters& previous = *word.m_letters[letterIndex - 1];

    const MedialStep step = FindMedialStep(letter, previous);
    if (step.glyph == letter.m_glyph)
        return false;
    // The next letter is the anchor of the re-lay. A deleted one may be
    // parked far off the page (100000, 100000), and chaining the word onto it
    // would carry the rest of the word off too: nothing changes then.
    if (next.m_deleted)
        return false;

    // Centres before anything changes, the previous letter's metrics included.
    SaveMarkCentres(word);
    if (step.chainStep) {
        switch (step.chainStep->kind) {
        case MedialStepKind::Cross:
        case MedialStepKind::FreeOnlyCross:
            ConnectPrevious(previous, next, *step.chainStep);
            break;
        case MedialStepKind::NextLetter: {
            // Where there is no plain form to give, the next letter keeps its
            // glyph rather than losing it.
            const int plain = view.NextLetterBaseGlyph(wordIndex, letterIndex);
            if (plain != GlyphIdNone)
                next.m_glyph = plain;
            break;
        }
        case MedialStepKind::Plain:
            break;
        }
    }
    letter.m_glyph = step.glyph;

    RefreshMetrics(next);
    RefreshMetrics(letter);
    ChainFrom(word, letterIndex + 1);
    MoveMarksWithLetters(word);
    return true;
}
