#pragma once
// The tables behind CEngineView::NextLetterJoinGlyph and NextLetterBaseGlyph:
// which glyph the letter after a given one (the follower) takes when the
// given letter's kashida join is made or undone.
#include "engine/LetterGroups.h"

#include <span>

// Conditions on the given letter under which undoing its join keeps the
// follower's after-kashida form instead of giving back the plain one.
enum KeepWhen : unsigned {
    KeepNever = 0,
    KeepAfterTahZah = 1u << 0,     // the given letter is tah or zah
    KeepAfterFirstHeAin = 1u << 1, // jeem, hah, khah, tcheh, ain or ghain at index 0
    KeepAfterInnerMeem = 1u << 2,  // meem not at index 0
};

// A final follower, found by its m_code.
struct FinalFollowerRow {
    int codes[4];         // follower codes; unused slots are 0
    int joinMade;         // after-kashida form when the join is made
    int joinUndone;       // plain form when the join is undone
    int keptForm;         // form kept on undo when keptWhen holds; -1 none
    unsigned keptWhen;    // KeepWhen bits
    int keptAfterLam;     // form kept on undo after a lam; -1 none
    int baseForm;         // NextLetterBaseGlyph's plain form; -1 none
};

// A medial follower family: a run of plain variants, then a run of
// after-kashida variants, found by the follower's m_glyph.
struct FollowerFamily {
    const char* name;     // common part of the stems
    LetterGroup group;    // the letter word after the m of the stems
    int plainFirst;
    int plainLast;
    int afterFirst;
    int afterLast;
    bool variantToVariant; // plain k pairs with after-kashida k, not with the run's first
};

std::span<const FinalFollowerRow> FinalFollowerRows();
std::span<const FollowerFamily> FollowerFamilies();

