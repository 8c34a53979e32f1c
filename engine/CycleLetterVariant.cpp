// CycleLetterVariant: picks the branch by the clicked letter's position class
// and repaints. The medial branch is CycleMedialVariant (MedialVariants.h),
// kept in its own files; it follows the same contract as the branches in
// VariantBranches.h: no repaint of its own, at most one snapshot.
#include "engine/EngineView.h"
#include "engine/MedialVariants.h"
#include "engine/VariantBranches.h"

void CEngineView::CycleLetterVariant(int wordIndex, int letterIndex)
{
    // Bounds-tested: a bad index throws here, before anything changes, and
    // the view is not repainted.
    const Letters& letter = *m_words[wordIndex]->m_letters[letterIndex];
    if (!letter.m_deleted && !letter.m_locked) {
        switch (letter.m_positionClass) {
        case PositionFinal:
            if (letter.m_changeable)
                CycleFinalVariant(*this, wordIndex, letterIndex);
            break;
        case PositionInitial:
            if (letter.m_changeable)
                CycleInitialVariant(*this, wordIndex, letterIndex);
            break;
        case PositionMedial:
            if (letter.m_changeable || letter.m_connectorForm)
                CycleMedialVariant(*this, wordIndex, letterIndex);
            break;
        case PositionNone:
        case PositionIsolated:
            CycleIsolatedVariant(*this, wordIndex, letterIndex);
            break;
        default:
            break;
        }
    }
    InvalidateView();
}
