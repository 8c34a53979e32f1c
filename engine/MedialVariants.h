#pragma once
// The variant cycle of a medial letter: one right click moves the letter at
// (wordIndex, letterIndex) one step along its group's ring or chain, may
// reshape its neighbours and re-lays the word from the next letter when the
// glyph changed, and answers whether it did. It takes no snapshot and never repaints: CycleLetterVariant
// does both,
// and calls this only for a medial letter that is changeable or carries a
// connector form, and is neither deleted nor locked. A letter without a
// neighbour on either side throws CInvalidArgException before any change.
#include "engine/EngineView.h"

bool CycleMedialVariant(CEngineView& view, int wordIndex, int letterIndex);
