#pragma once
// The outline text (lett_info.dat): SVG path data per glyph, keyed by the
// quoted stem. Plain C++, nothing of Qt.
#include <string_view>
#include <vector>

// The outline piece of a quoted name (a double quote followed by the stem,
// no closing quote): from the first " d=\"" after the name's first occurrence
// through the first "z \"" after that, both markers included. Empty when
// either the name or a marker is missing. A name that begins another name
// finds whichever stands first in the text.
std::string_view FindGlyphOutline(std::string_view outlineText, std::string_view quotedName);

// One command of an outline piece, absolute coordinates in design units
// (origin at the glyph box's top-left corner, y down).
struct OutlineCommand {
    enum Kind { Move, Line, Cubic, Close } kind;
    double points[6]; // Move, Line: 1 point; Cubic: 2 controls and the end
};

// Parses a piece (as FindGlyphOutline returns it) made of M, L, C and z
// commands with absolute coordinates. Returns false on anything else.
bool ParseGlyphOutline(std::string_view piece, std::vector<OutlineCommand>& commands);
