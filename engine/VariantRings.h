#pragma once
// The fixed rings of glyph variants that a right click steps an isolated,
// final or initial letter through, and the final chains whose segments end in
// a cross step. Data only, with the one stepping rule every ring shares; what
// a step does to the neighbours lives in the branches (VariantBranches.h).
#include "engine/ConnectorTables.h"

#include <span>

// An inclusive run of glyph ids, stepped in id order. {0, 0} is an unused slot.
struct GlyphRun {
    int first = 0;
    int last = 0;
    bool Holds(int glyph) const { return first != 0 && glyph >= first && glyph <= last; }
};

// Runs visited in order; after the last id of the last used run comes the
// first id of the first run. Unused runs are {0, 0} at the end.
struct VariantRing {
    GlyphRun runs[5];
    bool Holds(int glyph) const;
    // The member after `glyph`, or GlyphIdNone when the ring does not hold it.
    int Next(int glyph) const;
};

// The letter codes a row applies to; unused slots are 0.
struct CodeSet {
    int codes[4];
    bool Holds(int code) const;
};

// Rings chosen by the letter's code. Unused rings have no runs.
struct CodeRings {
    CodeSet codes;
    VariantRing rings[3];
};

enum class ConnectorRemap {
    None,
    BeToNoonBb, // 719 is stored as 743, 721 as 744
    NoonBbToBe, // 743 is stored as 719, 744 as 721
};

enum class FlagEffect { Keep, Set, Clear };

// One segment of a final chain: inside it the glyph steps by one id; at its
// last member a free letter takes the cross step to `target`, and the
// previous letter takes its connecting form before the new shape.
struct FinalChainSegment {
    CodeSet codes;
    GlyphRun segment;
    int target;
    int tahZahTarget; // target after a tah or zah; 0: as `target`
    int yaRuleTarget; // target where the ya rule holds; 0: no such rule
    ConnectorFollower connector;
    ConnectorRemap remap;
    FlagEffect connectorForm;  // the previous letter's m_connectorForm
    bool setsChangeable;       // the previous letter's m_changeable := true
};

// The final alef ring whose steps the previous lam follows.
constexpr GlyphRun FinalAlefLamRing{288, 300};

std::span<const CodeRings> IsolatedLetterRings();
// Dot rings for palette items, whatever their code.
std::span<const VariantRing> MarkRings();
std::span<const CodeRings> FinalPlainRings();
std::span<const FinalChainSegment> FinalChainSegments();
// The previous letter's stem groups that follow FinalAlefLamRing, variant for
// variant; each is as long as that ring.
std::span<const GlyphRun> LamCouplingGroups();
// Initial rings, selected by the glyph alone.
std::span<const VariantRing> InitialRings();
