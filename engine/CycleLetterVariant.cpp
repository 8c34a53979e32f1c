// CycleLetterVariant: picks the branch by the clicked letter's position class,
// takes the snapshot once the word is laid out within the document's limits
// (or puts it back), and repaints. The medial branch is CycleMedialVariant
// (MedialVariants.h), kept in its own files; it follows the same contract as
// the branches in VariantBranches.h: no repaint and no snapshot of its own, and
// an answer whether it re-laid the word.
#include "engine/EngineView.h"
#include "engine/MedialVariants.h"
#include "engine/VariantBranches.h"
#include "engine/WordRestorePoint.h"

namespace {

// Runs the branch of the letter's position class; whether it re-laid the word.
bool CycleBranch(CEngineView& view, const Letters& letter, int wordIndex, int letterIndex)
{
    switch (letter.m_positionClass) {
    case PositionFinal:
        return letter.m_changeable && CycleFinalVariant(view, wordIndex, letterIndex);
    case PositionInitial:
        return letter.m_changeable && CycleInitialVariant(view, wordIndex, letterIndex);
    case PositionMedial:
        return (letter.m_changeable || letter.m_connectorForm) && CycleMedialVariant(view, wordIndex, letterIndex);
    case PositionNone:
    case PositionIsolated:
        return CycleIsolatedVariant(view, wordIndex, letterIndex);
    default:
        return false;
    }
}

} // namespace

void CEngineView::CycleLetterVariant(int wordIndex, int letterIndex)
{
    // Bounds-tested: a bad index throws here, before anything changes, and
    // the view is not repainted.
    Word& word = *m_words[wordIndex];
    const Letters& letter = *word.m_letters[letterIndex];
    if (!letter.m_deleted && !letter.m_locked) {
        WordRestorePoint before(word);
        if (CycleBranch(*this, letter, wordIndex, letterIndex))
            EndWordEdit(word, before);
    }
    InvalidateView();
}
