#include "model/Word.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <memory>

std::size_t StoredWordBytes(const Word& word)
{
    return sizeof(int32_t) + LetterRecordBytes * static_cast<std::size_t>(word.m_letters.GetSize());
}

void Word::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        m_letterCount = m_letters.GetSize();
        ar << m_letterCount;
        for (Letters* letter : m_letters)
            letter->Serialize(ar);
        return;
    }

    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException("a word announces a negative number of letters");
    m_letterCount = count;
    // Never reserve from the count: a damaged file may announce billions of
    // letters and hold a few bytes. Each letter is allocated once read whole.
    for (int32_t i = 0; i < count; ++i) {
        auto letter = std::make_unique<Letters>();
        letter->Serialize(ar);
        m_letters.Add(letter.get());
        letter.release();
    }
}
