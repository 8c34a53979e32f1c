#pragma once
// The rectangle enclosing a run of letter and mark boxes. "Nothing added yet"
// is its own state, so a box whose edge lies at 0 counts like any other.
#include "engine/LetterBoxes.h"

#include <algorithm>

class BoundsUnion {
public:
    void Add(const GlyphBox& box)
    {
        if (m_empty) {
            m_left = box.x;
            m_top = box.y;
            m_right = box.Right();
            m_bottom = box.Bottom();
            m_empty = false;
            return;
        }
        m_left = std::min(m_left, box.x);
        m_top = std::min(m_top, box.y);
        m_right = std::max(m_right, box.Right());
        m_bottom = std::max(m_bottom, box.Bottom());
    }

    // The letter's box, then its mark's when markCounts.
    void AddLetter(const Letters& letter, bool markCounts)
    {
        Add(LetterBox(letter));
        if (markCounts)
            Add(MarkBox(letter));
    }

    bool IsEmpty() const { return m_empty; }
    // Meaningful only when not empty.
    DocumentPoint TopLeft() const { return {m_left, m_top}; }
    DocumentPoint BottomRight() const { return {m_right, m_bottom}; }

private:
    bool m_empty = true;
    float m_left = 0;
    float m_top = 0;
    float m_right = 0;
    float m_bottom = 0;
};
