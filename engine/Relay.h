#pragma once
// Laying a word out again after one of its letters changed shape, and moving
// the attached marks with their letters. Shared by the variant cycling and the
// joining toggle. All arithmetic is float32 in the order written below; the
// results are compared to the bit, so keep the grouping when editing.
//
// Typical re-lay of a word around an anchor letter A:
//   SaveMarkCentres(word);          // before any metrics change
//   RefreshMetrics(...);            // the letters whose glyph changed
//   ChainFrom(word, A);             // letters A-1 .. 0 placed from A
//   MoveMarksWithLetters(word);     // after every letter is placed
#include "model/Word.h"

// Sets the letter's m_metrics to its glyph's metrics at its m_size.
void RefreshMetrics(Letters& letter);

// The chaining rule: puts `right` (index k) so that its entry point falls on
// the exit point of `left` (index k + 1):
//   x = (left.m_x + left.exitDx) + right.entryDx, and the same for y.
// Uses the metrics both letters hold now; refreshes nothing.
void PlaceAfter(Letters& right, const Letters& left);

// Chains the letters before the anchor again: for k from anchorIndex - 1 down
// to 0, places letter k from letter k + 1 by PlaceAfter. The anchor and every
// letter after it keep their positions. Deleted and locked letters are placed
// like any other. anchorIndex must be a valid index of the word.
void ChainFrom(Word& word, int anchorIndex);

// Mark follow, step 1: for every letter with m_hasMark, stores its box centre
// (width * 0.5 + m_x, height * 0.5 + m_y) in m_prevCenterX/m_prevCenterY.
// Must run before any metrics or position of the word change.
void SaveMarkCentres(Word& word);

// Mark follow, step 2: for every letter with m_hasMark, moves m_markX and
// m_markY by as much as its box centre moved from the saved one, per axis, so
// the mark keeps its place beside its letter wherever the word lies on the
// page. Must run after the re-lay. m_markDeleted and m_markHidden are not
// consulted.
void MoveMarksWithLetters(Word& word);

// The same move for one letter against centres the caller kept.
void MoveMarkWithLetter(Letters& letter, float oldCentreX, float oldCentreY);
