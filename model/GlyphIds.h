#pragma once
// Glyph ids and codes with a fixed meaning to the engine and the view.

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
