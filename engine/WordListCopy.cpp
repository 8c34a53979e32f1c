#include "engine/WordListCopy.h"

#include <algorithm>
#include <memory>

namespace {

void AppendCopy(const Word& word, CArray<Word*, Word*>& target)
{
    std::unique_ptr<Word> copy(CopyWord(word));
    target.Add(copy.get());
    copy.release();
}

} // namespace

void AppendWordCopies(const CArray<Word*, Word*>& source, CArray<Word*, Word*>& target)
{
    target.Reserve(target.GetSize() + source.GetSize());
    for (const Word* word : source)
        AppendCopy(*word, target);
}

bool AppendSnapshotWords(const CArray<Word*, Word*>& source, const CArray<Word*, Word*>* previous,
                         CArray<Word*, Word*>& target)
{
    // Reserved first, so that no Add below can fail between HoldWord and
    // the word's arrival in target.
    target.Reserve(target.GetSize() + source.GetSize());
    const int previousSize = previous ? previous->GetSize() : 0;
    const int shareable = std::min(previousSize, source.GetSize());
    bool changed = previousSize != source.GetSize();
    for (int i = 0; i < source.GetSize(); ++i) {
        const Word& word = *source[i];
        if (i < shareable && SameWord(word, *(*previous)[i])) {
            target.Add(HoldWord((*previous)[i]));
            continue;
        }
        AppendCopy(word, target);
        // Only words that differ at all are compared once more.
        changed = changed || i >= shareable || !SameWordApartFromSelection(word, *(*previous)[i]);
    }
    return changed;
}
