#pragma once
#include "model/Word.h"

// Appends a deep copy (CopyWord) of every word of source to target, in index
// order. If a copy fails, the copies made so far are in target: the caller
// owns them either way, so target should be an owner that destroys them.
void AppendWordCopies(const CArray<Word*, Word*>& source, CArray<Word*, Word*>& target);
