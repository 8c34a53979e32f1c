#include "model/Letters.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include "model/DocumentLimits.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

// The 42 items of the letter record in file order; the one list both
// directions walk, so storing and loading cannot drift apart. The record is
// packed: int32 and float items take 4 bytes, bool items 1 byte, 126 in all.
template <typename Visit>
void VisitRecordItems(Letters& letter, GlyphMetrics& metrics, Visit visit)
{
    visit(letter.m_code);
    visit(letter.m_glyph);
    visit(letter.m_reservedInt1);
    visit(letter.m_positionClass);
    visit(letter.m_indexInWord);
    visit(letter.m_wordIndex);
    visit(letter.m_x);
    visit(letter.m_y);
    visit(letter.m_wordWidth);
    visit(letter.m_reservedFloat1);
    visit(letter.m_reservedFloat2);
    visit(letter.m_reservedFloat3);
    visit(letter.m_reservedFloat4);
    visit(letter.m_markHidden);
    visit(letter.m_markKind);
    visit(letter.m_reservedFlag3);
    visit(letter.m_reservedFlag1);
    visit(letter.m_secondaryChangeable);
    visit(letter.m_hasMark);
    visit(letter.m_markGlyph);
    visit(letter.m_markX);
    visit(letter.m_markY);
    visit(letter.m_markSize);
    visit(letter.m_markSelected);
    visit(letter.m_size);
    visit(letter.m_selected);
    visit(letter.m_reservedInt2);
    visit(letter.m_reservedFlag2);
    visit(letter.m_reservedInt3);
    visit(letter.m_kashidaJoin);
    visit(letter.m_changeable);
    visit(letter.m_deleted);
    visit(letter.m_locked);
    visit(letter.m_composedChangeable);
    visit(letter.m_gap);
    visit(letter.m_markDeleted);
    visit(metrics.width);
    visit(metrics.height);
    visit(metrics.entryDx);
    visit(metrics.entryDy);
    visit(metrics.exitDx);
    visit(metrics.exitDy);
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Positions, sizes and metrics are computed with: a NaN or an infinity would
// spread to every letter and mark placed from them, and a magnitude that no
// edit makes overflows the arithmetic of drawing and export.
void CheckGeometry(const Letters& letter)
{
    struct Item {
        const char* name;
        float value;
        float bound;
    };
    const GlyphMetrics& m = letter.m_metrics;
    const Item items[] = {
        {"x position", letter.m_x, MaxDocumentCoordinate},
        {"y position", letter.m_y, MaxDocumentCoordinate},
        {"word width", letter.m_wordWidth, MaxDocumentCoordinate},
        {"mark's x position", letter.m_markX, MaxDocumentCoordinate},
        {"mark's y position", letter.m_markY, MaxDocumentCoordinate},
        {"mark size", letter.m_markSize, MaxLetterSize},
        {"size", letter.m_size, MaxLetterSize},
        {"width", m.width, MaxDocumentCoordinate},
        {"height", m.height, MaxDocumentCoordinate},
        {"entry x offset", m.entryDx, MaxDocumentCoordinate},
        {"entry y offset", m.entryDy, MaxDocumentCoordinate},
        {"exit x offset", m.exitDx, MaxDocumentCoordinate},
        {"exit y offset", m.exitDy, MaxDocumentCoordinate},
    };
    for (const Item& item : items) {
        if (std::fabs(item.value) <= item.bound)
            continue;
        const std::string what = std::string("its ") + item.name;
        if (!std::isfinite(item.value))
            throw CArchiveException(what + " is not a finite number");
        throw CArchiveException(what + " is " + Number(item.value) + ", beyond the " + Number(item.bound)
                                + " that any edit stays within");
    }
}

// Refuses an id other than -1 (none) and the ids of glyphs the catalogue
// draws and measures (IsGlyphId): any other would load a letter or mark that
// draws nothing and measures 0 x 0 once laid out again.
void CheckGlyphId(const char* name, int32_t id)
{
    if (id == GlyphIdNone || IsGlyphId(id))
        return;
    const std::string what = std::string("its ") + name + " id is " + std::to_string(id) + ", which no glyph has";
    if (id >= GlyphIdFirst && id <= GlyphIdLast)
        throw CArchiveException(what + " (one of the " + std::to_string(std::size(GlyphIdsWithoutGlyph))
                                + " unused ids between " + std::to_string(GlyphIdFirst) + " and "
                                + std::to_string(GlyphIdLast) + ")");
    throw CArchiveException(what + " (ids are " + std::to_string(GlyphIdFirst) + " to " + std::to_string(GlyphIdLast)
                            + ", or -1 for none)");
}

} // namespace

void Letters::Serialize(CArchive& ar)
{
    // The metrics travel through the mirror m_savedMetrics, in both directions.
    if (ar.IsStoring()) {
        m_savedMetrics = m_metrics;
        VisitRecordItems(*this, m_savedMetrics, [&ar](auto& item) { ar << item; });
    } else {
        VisitRecordItems(*this, m_savedMetrics, [&ar](auto& item) { ar >> item; });
        m_metrics = m_savedMetrics;
        CheckGlyphId("glyph", m_glyph);
        CheckGlyphId("mark glyph", m_markGlyph);
        CheckGeometry(*this);
    }
}
