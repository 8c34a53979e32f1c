#pragma once
// The branches of CycleLetterVariant other than the medial one
// (MedialVariants.h). Each takes a letter that is neither deleted nor locked
// and whose position class chose the branch, re-lays the word as its rules
// say and answers whether it did. None takes a snapshot or repaints: the
// dispatcher takes the snapshot of a re-lay within the document's limits and
// repaints after every call that does not throw. An index out of range throws CInvalidArgException
// before anything changes.
#include "engine/EngineView.h"

// Isolated letters, digits, separators and palette items (position class 0
// or 4): steps the glyph in its letter ring or its dot ring, keeps the box's
// top-left corner and moves an attached mark with the box centre; always
// answers true, even when no ring holds the glyph.
bool CycleIsolatedVariant(CEngineView& view, int wordIndex, int letterIndex);

// A changeable final letter: one step along its ring or chain segment, with
// the lam coupling or the cross step's connector on the previous letter; the
// letter is the anchor from which the letters before it are chained again.
// Always re-lays, even when no glyph changed.
bool CycleFinalVariant(CEngineView& view, int wordIndex, int letterIndex);

// A changeable initial letter: one step in the ring that holds its glyph,
// then the letter is chained again from the next letter. Nothing happens when
// no ring holds the glyph.
bool CycleInitialVariant(CEngineView& view, int wordIndex, int letterIndex);
