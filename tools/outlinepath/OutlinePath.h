#pragma once
// A glyph's outline from the outline text (lett_info.dat) as a Qt path, for
// the tools that draw the glyph set.
#include <QPainterPath>

#include <optional>
#include <string_view>

// The outline of stem in design units (origin at the glyph box's top-left
// corner, y down), winding fill; nothing when the text holds no outline for
// the stem that the outline parser understands.
std::optional<QPainterPath> GlyphOutlinePath(std::string_view outlineText, std::string_view stem);

// The outline of a glyph id placed as a letter or mark is drawn: its box's
// top-left corner at (x, y), design units times size (document units). An
// empty path for an id without a stem or an outline.
QPainterPath PlacedGlyphPath(std::string_view outlineText, int glyph, float x, float y, float size);
