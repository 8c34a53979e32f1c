#pragma once
// The fixed tables from which the glyph pass picks each letter's glyph. The
// rows live in GlyphChoiceTables.inc, one line per row of the design tables,
// each with the row as written in a trailing comment; the choice logic that
// reads them is in GlyphChoice.cpp.
#include "engine/LetterGroups.h"

#include <initializer_list>

namespace GlyphChoiceTables {

// A short list of UTF-16 code units.
struct CodeSet {
    char16_t codes[9] = {};
    int count = 0;

    constexpr CodeSet() = default;
    constexpr CodeSet(std::initializer_list<char16_t> list)
    {
        for (const char16_t code : list)
            codes[count++] = code;
    }
};

// The class of the letter after a first or inner letter, by its code and by
// whether it is inner or the last letter of the word. Dense from 0 so it can
// index the first- and inner-letter tables.
enum FollowingClass : int {
    FollowNone = -1, // tatweel, vowel signs, digits, Latin letters, ...
    FollowAlef = 0,
    FollowSadLike,
    FollowTooth,
    FollowNoonLike,
    FollowYa,
    FollowInnerH,
    FollowLastH,
    FollowHe,
    FollowDalLike,
    FollowSin,
    FollowAin,
    FollowFe,
    FollowKafLike,
    FollowInnerMim,
    FollowLastMim,
};
constexpr int FollowingClassCount = 15;

struct FollowingClassRow {
    FollowingClass cls;
    CodeSet whenLast;  // codes of this class as the word's last letter
    CodeSet whenInner; // codes of this class as an inner letter
};

struct OneLetterRow {
    CodeSet codes;
    int glyph;
    bool changeable;
};

// Which letter before the last letter of a word selects one of its other forms.
enum PrevLetterCondition {
    PrevNever,
    PrevSetA,               // tah or zah; a first jeem-like or ain-like letter; an inner meem
    PrevLam,                // lam
    PrevTahZah,             // tah or zah
    PrevTahZahOrInnerMeem,  // tah or zah, or an inner meem
    PrevSinSadOrInnerTooth, // seen, sheen, sad or dad, or an inner tooth letter
};

struct OtherForm {
    int glyph;
    PrevLetterCondition when;
};

struct LastLetterRow {
    CodeSet codes;
    int glyph;           // the default form
    OtherForm others[2]; // tried in order; glyph -1 ends the list
};

// The marks of a cell: C sets m_connectorForm; N leaves m_changeable at 0;
// every cell without N makes its letter changeable.
enum CellMarks : unsigned char { Plain, C, N };

struct FirstCell {
    int glyph;
    CellMarks marks;
};

struct InnerCell {
    int glyph;             // the default form
    int afterKashidaGlyph; // the form after a kashida, or -1
    CellMarks marks;       // for both forms
};

#include "engine/GlyphChoiceTables.inc"

} // namespace GlyphChoiceTables
