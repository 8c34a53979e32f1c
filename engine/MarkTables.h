#pragma once
// The dots, madda, hamza and gaf bar that composition attaches to letters:
// per code and place in the word, the mark's kind, its glyph and where its
// box goes. The rows live in MarkTables.inc, one line per row of the design
// tables with the row as written in a trailing comment; Marks.cpp applies them.
#include <initializer_list>

// Letters::m_markKind of a composed mark. Stored and copied, never read back.
enum MarkKind : int {
    MarkKindNone = 0,
    MarkKindDotAbove = 1,
    MarkKindBelow = 2,
    MarkKindTwoDotsAbove = 4,
    MarkKindTwoDotsBelow = 5,
    MarkKindThreeDotsAbove = 6,
    MarkKindThreeDotsBelow = 7,
    MarkKindMadda = 8,
    MarkKindGafBar = 17,
    MarkKindHamza = 18,
};

namespace MarkTables {

// What a term measures: the letter's box (W, H) or the mark's box (MW, MH).
enum Operand : unsigned char { W, H, MW, MH };

// One term of a position formula: + or - (factor * operand), or + or -
// (operand / factor). Terms are added to the letter's coordinate left to
// right, each in single precision.
struct MarkTerm {
    bool subtract;
    bool divide;
    float factor;
    Operand operand;
};

constexpr MarkTerm Add(float factor, Operand v) { return {false, false, factor, v}; }
constexpr MarkTerm Sub(float factor, Operand v) { return {true, false, factor, v}; }
constexpr MarkTerm AddOver(Operand v, float divisor) { return {false, true, divisor, v}; }
constexpr MarkTerm SubOver(Operand v, float divisor) { return {true, true, divisor, v}; }

struct MarkFormula {
    MarkTerm terms[2] = {};
    int count = 0;

    constexpr MarkFormula(std::initializer_list<MarkTerm> list)
    {
        for (const MarkTerm& term : list)
            terms[count++] = term;
    }
};

struct CodeList {
    char16_t codes[3] = {};
    int count = 0;

    constexpr CodeList(std::initializer_list<char16_t> list)
    {
        for (const char16_t code : list)
            codes[count++] = code;
    }
};

struct MarkRow {
    CodeList codes;
    MarkKind kind;
    int glyph;
    MarkFormula x; // from the letter's m_x
    MarkFormula y; // from the letter's m_y
};

#include "engine/MarkTables.inc"

} // namespace MarkTables
