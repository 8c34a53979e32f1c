#pragma once
// The variant cycle of a medial letter: one right click moves the letter at
// (wordIndex, letterIndex) one step along its group's ring or chain, may
// reshape its neighbours, re-lays the word from the next letter and pushes one
// snapshot when the glyph changed. It never repaints: CycleLetterVariant does,
// and calls this only for a medial letter that is changeable or carries a
// connector form, and is neither deleted nor locked. A letter without a
// neighbour on either side throws CInvalidArgException before any change.
#include "engine/EngineView.h"

void CycleMedialVariant(CEngineView& view, int wordIndex, int letterIndex);
