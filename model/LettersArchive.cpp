#include "model/Letters.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include "model/LetterLimits.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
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

// A number as the messages print it: in full below 1e15, with the fewest
// digits that read back as the same float (-10000005, 1000.00006), so that a
// value just past a bound never prints as the bound; in exponent form above.
std::string Number(float value)
{
    char text[64];
    const std::chars_format format = std::fabs(value) < 1e15f ? std::chars_format::fixed : std::chars_format::general;
    const std::to_chars_result end = std::to_chars(std::begin(text), std::end(text), value, format);
    return std::string(std::begin(text), end.ptr);
}

// Positions, sizes and metrics are computed with: a NaN or an infinity would
// spread to every letter and mark placed from them, and a magnitude that no
// edit makes overflows the arithmetic of drawing and export.
void CheckGeometry(const Letters& letter)
{
    const std::optional<BoundedItem> item = FirstItemBeyondBound(letter);
    if (!item)
        return;
    const std::string what = std::string("its ") + item->name;
    if (!std::isfinite(item->value))
        throw CArchiveException(what + " is not a finite number");
    throw CArchiveException(what + " is " + Number(item->value) + ", beyond the " + Number(item->bound)
                            + " that any edit stays within");
}

// A stored number that picks a branch or a table row: refused outside
// first..last, which are all the values the editor writes there.
void CheckInRange(const char* name, int32_t value, int32_t first, int32_t last, const char* things)
{
    if (value >= first && value <= last)
        return;
    throw CArchiveException(std::string("its ") + name + " is " + std::to_string(value) + ", which no letter has ("
                            + things + " are " + std::to_string(first) + " to " + std::to_string(last) + ")");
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
        // The shape changes and the joins choose their branch by it.
        CheckInRange("position class", m_positionClass, PositionNone, PositionIsolated, "classes");
        // One UTF-16 code unit of the typed text; Edit Word gives it back.
        CheckInRange("letter code", m_code, 0, 0xFFFF, "codes");
        CheckGeometry(*this);
    }
}
