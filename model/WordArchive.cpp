#include "model/Word.h"

#include "model/DocumentLimits.h"
#include "model/RecordCount.h"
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
    m_letterCount = m_letters.GetSize();
    ar << m_letterCount;
    for (Letters* letter : m_letters)
        letter->Serialize(ar);
}

void Word::LoadRecord(CArchive& ar, std::int64_t letterBudget)
{
    m_letterCount =
        ReadRecordCount(ar, "letters", letterBudget,
                        "which would take the document past the " + std::to_string(MaxDocumentLetters) + " letters it may hold");
    // Never reserve from the count: a damaged file may announce many letters
    // and hold a few bytes. Each letter is allocated once read whole.
    for (int32_t i = 0; i < m_letterCount; ++i) {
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
