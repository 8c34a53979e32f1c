#pragma once
// The glyph pass of composition: gives every letter of the words
// words[firstWord..] its position class, glyph, m_changeable,
// m_connectorForm, m_afterKashida and metrics at `size`, and every word of
// two or more letters its width on its first letter. Must run after the
// grouping and before placement; words before firstWord are not touched.
#include "model/Word.h"

void ChooseGlyphs(CArray<Word*, Word*>& words, int firstWord, float size);

// The width of a word of two or more letters, run from its last letter to its
// first with each letter's metrics: an int between letters, truncated toward
// zero; the float result is kept on the first letter as m_wordWidth. Single
// precision in the order written: (exitDx - |entryDx|) + float(running).
int WidthAfterLastLetter(const GlyphMetrics& last);
int WidthAfterInnerLetter(int running, const GlyphMetrics& inner);
float WordWidthAtFirstLetter(int running, const GlyphMetrics& first);
