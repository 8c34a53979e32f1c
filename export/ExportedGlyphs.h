#pragma once
// What an export draws: the glyphs of the letters in its scope, each letter
// followed by its mark, in word order and then letter order; and the bounds
// of exactly those glyphs. PNG, EMF and SVG all draw this list.
#include "model/Word.h"
#include "platform/core/CArray.h"

#include <optional>
#include <vector>

class GlyphCatalogue;

enum class ExportScope {
    Page,      // every letter that is not deleted
    Selection, // selected letters that are neither locked nor deleted
};

// Whether the letter itself is exported.
bool ExportsLetter(const Letters& letter, ExportScope scope);
// Whether the letter's mark is exported: with its letter or not at all,
// whatever the mark's own selection; never when the mark is deleted or hidden.
bool ExportsMark(const Letters& letter, ExportScope scope);

// One glyph as it is drawn, in document units.
struct ExportedGlyph {
    int glyph = 0;
    float x = 0;      // top-left corner of the glyph box
    float y = 0;
    float width = 0;  // a letter's stored metrics; a mark's at its mark size
    float height = 0;
    float size = 0;   // letter size (m_size, or m_markSize for a mark)
};

// Letters without a glyph, and deleted or hidden marks, are left out.
std::vector<ExportedGlyph> ExportedGlyphs(const CArray<Word*, Word*>& words, ExportScope scope);

// Document units; right > left and bottom > top.
struct ExportBounds {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

// The union of the glyph boxes that have an area, each widened by the ink
// that its picture in catalogue draws outside it (the boxes alone without a
// catalogue); nullopt when there is nothing to draw or the union has no
// width or no height.
std::optional<ExportBounds> BoundsOf(const std::vector<ExportedGlyph>& glyphs,
                                     const GlyphCatalogue* catalogue = nullptr);
