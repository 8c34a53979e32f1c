#pragma once
// The placement pass of composition: positions, sizes, line breaks and marks
// of every letter of the words view.m_words[firstWord..], laid right to left
// from view.m_contextPoint, and the new insertion point. Must run after the
// glyph pass and after m_spaceUnit is set for the current size.
#include "engine/EngineView.h"

void PlaceWords(CEngineView& view, int firstWord);
