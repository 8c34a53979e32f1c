#pragma once
// The size of a view's document in letters, for the benchmarks' counters.
#include "engine/EngineView.h"

// Every letter of every word, deleted ones included.
inline int LetterCount(const CEngineView& view)
{
    int letters = 0;
    for (const Word* word : view.m_words)
        letters += word->m_letters.GetSize();
    return letters;
}
