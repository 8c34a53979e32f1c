#include "engine/WordListCopy.h"

#include <memory>

void AppendWordCopies(const CArray<Word*, Word*>& source, CArray<Word*, Word*>& target)
{
    for (const Word* word : source) {
        std::unique_ptr<Word> copy(CopyWord(*word));
        target.Add(copy.get());
        copy.release();
    }
}
