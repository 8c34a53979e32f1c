#pragma once

#include <span>

// One glyph of the catalogue: its id and its file stem (ASCII: lower-case
// letters, digits and '_'). The image file is the stem plus ".emf"; the outline
// text names the glyph as a double quote followed by the stem.
struct GlyphStemEntry {
    int id;
    const char* stem;
};

// The stem of a glyph id, or nullptr for an id without a glyph (outside
// 1..2034, or one of the 20 ids in that range that have none).
const char* GlyphStem(int id);

// Every glyph, ascending by id.
std::span<const GlyphStemEntry> AllGlyphStems();
