#pragma once
// The branches of CycleLetterVariant other than the medial one
// (MedialVariants.h). Each takes a letter that is neither deleted nor locked
// and whose position class chose the branch; each re-lays the word and pushes
// at most one undo snapshot as its rules say. None repaints: the dispatcher
// repaints after every call that does not throw. An index out of range throws
// CInvalidArgException before anything changes.
#include "engine/EngineView.h"

// Isolated letters, digits, separators and palette items (position class 0
// or 4): steps the glyph in its letter ring or its dot ring, keeps the box's
// top-left corner, moves an attached mark with the box centre, and always
// pushes a snapshot.
void CycleIsolatedVariant(CEngineView& view, int wordIndex, int letterIndex);

// A changeable final letter: one step along its ring or chain segment, with
// the lam coupling or the cross step's connector on the previous letter; the
// letter is the anchor from which the letters before it are chained again.
// Always re-lays and pushes a snapshot, even when no glyph changed.
void CycleFinalVariant(CEngineView& view, int wordIndex, int letterIndex);

// A changeable initial letter: one step in the ring that holds its glyph,
// then the letter is chained again from the next letter. Nothing happens, and
// no snapshot is pushed, when no ring holds the glyph.
void CycleInitialVariant(CEngineView& view, int wordIndex, int letterIndex);
