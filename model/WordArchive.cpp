#include "model/Word.h"

#include "model/DocumentLimits.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <memory>
#include <string>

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

    LoadRecord(ar, MaxDocumentLetters);
}

void Word::LoadRecord(CArchive& ar, std::int64_t letterBudget)
{
    int32_t count = 0;
    ar >> count;
    if (count < 0)
        throw CArchiveException("it announces a negative number of letters (" + std::to_string(count) + ")");
    if (count > letterBudget)
        throw CArchiveException("it announces " + std::to_string(count) + " letters, which would take the document past the "
                                + std::to_string(MaxDocumentLetters) + " letters it may hold");
    m_letterCount = count;
    // Never reserve from the count: a damaged file may announce many letters
    // and hold a few bytes. Each letter is allocated once read whole.
    for (int32_t i = 0; i < count; ++i) {
        auto letter = std::make_unique<Letters>();
        try {
            letter->Serialize(ar);
        } catch (const CArchiveException& error) {
            throw CArchiveException("letter " + std::to_string(i + 1) + ": " + error.what());
        }
        m_letters.Add(letter.get());
        letter.release();
    }
}
