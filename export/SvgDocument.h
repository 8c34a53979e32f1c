#pragma once
// The SVG export's document text: one filled path per exported glyph, cut
// out of the glyph outline text and placed by a transform in document units.
// Window-free; the same bytes under every locale.
#include "export/ExportProgress.h"
#include "export/ExportedGlyphs.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The path data of the glyph named quotedName (a double quote and its stem)
// in the outline text: from the first ' d="' after the name's first whole
// occurrence (the name followed by its closing quote) through the first
// 'z "' after that, both included. nullopt when any of the three is missing.
std::optional<std::string_view> OutlinePiece(std::string_view outlines, std::string_view quotedName);

// A glyph id's quoted name; empty for an id without a glyph.
using GlyphNameLookup = std::function<std::string_view(int glyphId)>;

// The whole document for a page of pageWidth by pageHeight document units.
// A glyph whose outline is not found gets no path; the rest is written as
// usual. Lines end in LF; there is no line end after the last. progress
// hears of the glyphs written.
std::string SvgDocumentText(const std::vector<ExportedGlyph>& glyphs, long pageWidth, long pageHeight,
                            std::string_view outlines, const GlyphNameLookup& glyphName,
                            const ExportProgress& progress = {});
