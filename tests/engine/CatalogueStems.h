#pragma once
// Reading the catalogue's stems in the table checks.
#include "glyphs/stems/GlyphStems.h"

#include <cctype>
#include <string>

// The stem of a glyph id, or "" for an id without a glyph.
inline std::string StemOf(int id)
{
    const char* stem = GlyphStem(id);
    return stem ? stem : "";
}

// The stem up to its two-digit variant number: "mbe_be_02_shakhes" -> "mbe_be".
inline std::string StemGroup(const std::string& stem)
{
    for (std::size_t p = 0; p + 2 < stem.size(); ++p) {
        if (stem[p] == '_' && std::isdigit(static_cast<unsigned char>(stem[p + 1])) &&
            std::isdigit(static_cast<unsigned char>(stem[p + 2])))
            return stem.substr(0, p);
    }
    return stem;
}
