#include "model/Word.h"

#include <memory>

Word::~Word()
{
    for (Letters* letter : m_letters)
        delete letter;
}

void CopyLetter(const Letters& source, Letters& target)
{
    target.m_connectorForm = source.m_connectorForm;
    target.m_afterKashida = source.m_afterKashida;
    target.m_prevConnectorFree = source.m_prevConnectorFree;
    target.m_code = source.m_code;
    target.m_glyph = source.m_glyph;
    target.m_reservedInt1 = source.m_reservedInt1;
    target.m_composedChangeable = source.m_composedChangeable;
    target.m_positionClass = source.m_positionClass;
    target.m_reservedFlag1 = source.m_reservedFlag1;
    target.m_secondaryChangeable = source.m_secondaryChangeable;
    target.m_indexInWord = source.m_indexInWord;
    target.m_wordIndex = source.m_wordIndex;
    target.m_x = source.m_x;
    target.m_y = source.m_y;
    target.m_wordWidth = source.m_wordWidth;
    target.m_reservedFloat1 = source.m_reservedFloat1;
    target.m_gap = source.m_gap;
    target.m_reservedFloat2 = source.m_reservedFloat2;
    target.m_reservedFloat3 = source.m_reservedFloat3;
    target.m_reservedFloat4 = source.m_reservedFloat4;
    target.m_prevCenterX = source.m_prevCenterX;
    target.m_prevCenterY = source.m_prevCenterY;
    target.m_markHidden = source.m_markHidden;
    target.m_markKind = source.m_markKind;
    target.m_hasMark = source.m_hasMark;
    target.m_markGlyph = source.m_markGlyph;
    target.m_markX = source.m_markX;
    target.m_markY = source.m_markY;
    target.m_markSize = source.m_markSize;
    target.m_markSelected = source.m_markSelected;
    target.m_size = source.m_size;
    target.m_selected = source.m_selected;
    target.m_reservedInt2 = source.m_reservedInt2;
    target.m_reservedFlag2 = source.m_reservedFlag2;
    target.m_reservedInt3 = source.m_reservedInt3;
    target.m_kashidaJoin = source.m_kashidaJoin;
    target.m_changeable = source.m_changeable;
    target.m_reservedFlag3 = source.m_reservedFlag3;
    target.m_deleted = source.m_deleted;
    target.m_locked = source.m_locked;
    target.m_markDeleted = source.m_markDeleted;
    target.m_metrics = source.m_metrics;
}

Word* CopyWord(const Word& source)
{
    auto copy = std::make_unique<Word>();
    copy->m_letters.Reserve(source.m_letters.GetSize());
    for (const Letters* letter : source.m_letters) {
        auto letterCopy = std::make_unique<Letters>();
        CopyLetter(*letter, *letterCopy);
        copy->m_letters.Add(letterCopy.get());
        letterCopy.release();
    }
    return copy.release();
}

void DestroyWords(CArray<Word*, Word*>& words)
{
    for (Word* word : words)
        delete word;
    words.RemoveAll();
}
