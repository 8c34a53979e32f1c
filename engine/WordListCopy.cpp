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

void AppendSnapshotWords(const CArray<Word*, Word*>& source, const CArray<Word*, Word*>* previous,
                         CArray<Word*, Word*>& target)
{
    // Reserved first, so that no Add below can fail between HoldWord and
    // the word's arrival in target.
    target.Reserve(target.GetSize() + source.GetSize());
    const int shareable = previous ? std::min(previous->GetSize(), source.GetSize()) : 0;
    for (int i = 0; i < source.GetSize(); ++i) {
        const Word& word = *source[i];
        if (i < shareable && SameWord(word, *(*previous)[i]))
            target.Add(HoldWord((*previous)[i]));
        else
            AppendCopy(word, target);
    }
}
