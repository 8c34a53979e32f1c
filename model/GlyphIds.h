#pragma once
// Glyph ids and codes with a fixed meaning to the engine and the view.
#include <algorithm>
#include <iterator>

constexpr int GlyphIdNone = -1;
constexpr int GlyphIdMadda = 1714;
constexpr int GlyphIdGafBar = 1721;
constexpr int GlyphIdTwoDots = 1765;
constexpr int GlyphIdThreeDotsBelow = 1779;
constexpr int GlyphIdThreeDotsAbove = 1786;
constexpr int GlyphIdDot = 1793;
constexpr int GlyphIdHamza = 1800;
constexpr int GlyphIdLineBreak = 1801;

constexpr int GlyphIdFirst = 1;
constexpr int GlyphIdLast = 2034;

// The ids from GlyphIdFirst to GlyphIdLast that name no glyph: the catalogue
// has no drawing for them, and all but 1239, 1240, 1413 and 1414 have no
// metrics row either. glyph_stems_tests holds this list to the catalogue and
// the metrics table.
constexpr int GlyphIdsWithoutGlyph[] = {577,  735,  736,  737,  738,  844,  1239, 1240, 1274, 1275,
                                        1276, 1277, 1413, 1414, 1625, 1646, 1836, 1837, 1838, 1839};

// Whether id names a glyph that the catalogue draws and the metrics table
// measures; GlyphIdNone does not.
constexpr bool IsGlyphId(int id)
{
    return id >= GlyphIdFirst && id <= GlyphIdLast
           && std::find(std::begin(GlyphIdsWithoutGlyph), std::end(GlyphIdsWithoutGlyph), id)
                  == std::end(GlyphIdsWithoutGlyph);
}

// m_code of every palette item.
constexpr int PaletteItemCode = 111;

// Where a letter stands in its word (Letters::m_positionClass).
enum LetterPosition : int {
    PositionNone = 0, // palette items
    PositionInitial = 1,
    PositionMedial = 2,
    PositionFinal = 3,
    PositionIsolated = 4,
};
