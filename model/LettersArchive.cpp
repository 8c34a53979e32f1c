#include "model/Letters.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <cmath>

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

// Positions, sizes and metrics are computed with; a NaN or an infinity
// among them would spread to every letter and mark placed from it.
bool HasOnlyFiniteGeometry(const Letters& letter)
{
    const float values[] = {letter.m_x, letter.m_y, letter.m_wordWidth, letter.m_markX, letter.m_markY,
                            letter.m_markSize, letter.m_size, letter.m_metrics.width, letter.m_metrics.height,
                            letter.m_metrics.entryDx, letter.m_metrics.entryDy, letter.m_metrics.exitDx,
                            letter.m_metrics.exitDy};
    for (const float value : values)
        if (!std::isfinite(value))
            return false;
    return true;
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
        if (!HasOnlyFiniteGeometry(*this))
            throw CArchiveException("a letter's position, size or metrics is not a finite number");
    }
}
