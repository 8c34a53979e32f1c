#pragma once
#include "model/Word.h"

// Appends a deep copy (CopyWord) of every word of source to target, in index
// order. If a copy fails, the copies made so far are in target: the caller
// owns them either way, so target should be an owner that destroys them.
void AppendWordCopies(const CArray<Word*, Word*>& source, CArray<Word*, Word*>& target);

// Appends the words of an undo record of source to target, in index order:
// where the word of previous at the same index is the same (SameWord), that
// word, held once more (HoldWord); otherwise a deep copy. previous may be
// null, which counts as no words. Returns whether source differs from
// previous in anything but the selection flags (SameWordApartFromSelection).
// If a copy fails, what was appended so far is in target: target should be
// an owner that releases its words (an UndoRedo).
bool AppendSnapshotWords(const CArray<Word*, Word*>& source, const CArray<Word*, Word*>* previous,
                         CArray<Word*, Word*>& target);
