#pragma once
// One placed glyph: a letter of a written word, or one palette item.
// Public data read and written directly by the engine and the view. There is
// no copy operation: CopyLetter (Word.h) copies every member but the archive
// mirror, as bytes; every new member must join the member list that
// SameLetter walks in Word.cpp.
// The file's item order is the list in LettersArchive.cpp, not this
// declaration order.
#include "model/GlyphIds.h"
#include "model/GlyphMetrics.h"
#include "platform/core/CObject.h"

#include <cstdint>

class Letters : public CObject {
public:
    // Stores or loads the 126-byte letter record (LettersArchive.cpp).
    void Serialize(CArchive& ar) override;

    bool m_connectorForm = false;    // not stored
    bool m_afterKashida = false;     // not stored
    bool m_prevConnectorFree = true; // not stored
    int32_t m_code = 0;
    int32_t m_glyph = GlyphIdNone;
    int32_t m_reservedInt1 = 0;
    bool m_composedChangeable = false;
    int32_t m_positionClass = PositionNone;
    bool m_reservedFlag1 = false;
    bool m_secondaryChangeable = false;
    int32_t m_indexInWord = -1;
    int32_t m_wordIndex = -1;
    float m_x = 0;
    float m_y = 0;
    float m_wordWidth = 0;
    float m_reservedFloat1 = 0;
    int32_t m_gap = 0;
    float m_reservedFloat2 = 0;
    float m_reservedFloat3 = 0;
    float m_reservedFloat4 = 0;
    float m_prevCenterX = 0; // not stored: re-lay scratch, written before read
    float m_prevCenterY = 0; // not stored
    bool m_markHidden = false;
    int32_t m_markKind = 0;
    bool m_hasMark = false;
    int32_t m_markGlyph = GlyphIdNone;
    float m_markX = 0;
    float m_markY = 0;
    float m_markSize = 0;
    bool m_markSelected = false;
    float m_size = 0;
    bool m_selected = false;
    int32_t m_reservedInt2 = 0;
    bool m_reservedFlag2 = false;
    int32_t m_reservedInt3 = 0;
    bool m_kashidaJoin = false;
    bool m_changeable = false;
    bool m_reservedFlag3 = false;
    bool m_deleted = false;
    bool m_locked = false;
    bool m_markDeleted = false;
    GlyphMetrics m_metrics;
    // Archive mirror of m_metrics, used only while storing or loading: the
    // file's metrics items are read into it and then copied to m_metrics.
    GlyphMetrics m_savedMetrics;
};
