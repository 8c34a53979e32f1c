#pragma once
// The boxes that the hit tests and the bounds see, and which letters and marks
// they may pick. Mark boxes are measured at the letter's m_size, not at
// m_markSize (drawing uses m_markSize; hit tests and bounds do not).
#include "engine/EngineView.h"
#include "engine/GlyphMetricsTable.h"
#include "model/Letters.h"
#include "model/Word.h"

// A glyph's box, document units, kept as its top-left corner and size so that
// the right edge and the centre are computed the one way the rules fix.
struct GlyphBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    float CentreX() const { return x + width * 0.5f; }
    float CentreY() const { return y + height * 0.5f; }
    // A point on an edge is outside.
    bool StrictlyHolds(DocumentPoint p) const
    {
        return x < p.x && p.x < Right() && y < p.y && p.y < Bottom();
    }
};

inline GlyphBox LetterBox(const Letters& letter)
{
    return {letter.m_x, letter.m_y, letter.m_metrics.width, letter.m_metrics.height};
}

inline GlyphBox MarkBox(const Letters& letter)
{
    const GlyphMetrics m = GetGlyphMetrics(letter.m_markGlyph, letter.m_size);
    return {letter.m_markX, letter.m_markY, m.width, m.height};
}

// A letter that clicks, bands and Select All can pick on its own.
inline bool IsSelectable(const Letters& letter)
{
    return letter.m_glyph != GlyphIdNone && !letter.m_locked && !letter.m_deleted;
}

// A mark that a left click can pick.
inline bool IsHittableMark(const Letters& letter)
{
    return !letter.m_locked && !letter.m_deleted && !letter.m_markHidden && letter.m_markGlyph >= 0
           && !letter.m_markDeleted;
}

// The mark box counts in the selection and document bounds.
inline bool MarkCountsInBounds(const Letters& letter)
{
    return letter.m_markGlyph >= 0 && !letter.m_markDeleted;
}

inline DocumentPoint ToDocumentPoint(CPoint p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// Whether the word holds a selectable letter that `also` accepts.
template <class Pred>
bool HasSelectableLetter(const Word& word, Pred also)
{
    for (const Letters* letter : word.m_letters) {
        if (IsSelectable(*letter) && also(*letter))
            return true;
    }
    return false;
}
