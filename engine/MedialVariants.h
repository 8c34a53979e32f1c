#pragma once
// The variant cycle of a medial letter: one right click moves the letter at
// (wordIndex, letterIndex) one step along its group's ring or chain, may
// reshape its neighbours, re-lays the word and takes at most one snapshot.
// Called by CycleLetterVariant for letters in the medial position class.
#include "engine/EngineView.h"

void CycleMedialVariant(CEngineView& view, int wordIndex, int letterIndex);
