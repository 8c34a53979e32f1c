/*
 * Holds the variant tables as constant arrays filled from included row files, with the membership
 * tests and the one stepping rule the header declares. The accessors return spans over those
 * arrays, so callers walk the rows without knowing their lengths. VariantRing::Next steps inside a
 * run, then jumps to the next used run, and wraps from the last used run to the first.
 */
#include "engine/VariantRings.h"

#include "model/GlyphIds.h"

namespace {

constexpr CodeRings kIsolatedLetterRings[] = {
#include "engine/IsolatedRingRows.inc"
};

constexpr VariantRing kMarkRings[] = {
#include "engine/MarkRingRows.inc"
};

constexpr CodeRings kFinalPlainRings[] = {
#include "engine/FinalRingRows.inc"
};

constexpr FinalChainSegment kFinalChainSegments[] = {
#include "engine/FinalChainRows.inc"
};

constexpr GlyphRun kLamCouplingGroups[] = {
#include "engine/LamCouplingRows.inc"
};

constexpr VariantRing kInitialRings[] = {
#include "engine/InitialRingRows.inc"
};

} // namespace

bool VariantRing::Holds(int glyph) const
{
    // Unused {0, 0} slots never match, because GlyphRun::Holds rejects a run whose first id is 0.
    for (const GlyphRun& run : runs) {
        if (run.Holds(glyph))
            return true;
    }
    return false;
}

int VariantRing::Next(int glyph) const
{
    constexpr int kRunCount = sizeof(runs) / sizeof(runs[0]);
    for (int r = 0; r < kRunCount; ++r) {
        if (!runs[r].Holds(glyph))
            continue;
        // Inside a run the step is one id: with run {10, 12}, 10 gives 11 and 11 gives 12.
        if (glyph < runs[r].last)
            return glyph + 1;
        // A run is the last used one when it fills the final slot or the next slot is unused. With
        // runs {10, 12}, {20, 21}, {0, 0}, 12 gives 20 and 21 wraps to 10.
        const bool lastRun = r + 1 == kRunCount || runs[r + 1].first == 0;
        return lastRun ? runs[0].first : runs[r + 1].first;
    }
    return GlyphIdNone;
}

bool CodeSet::Holds(int code) const
{
    for (int c : codes) {
        // The c != 0 test keeps unused slots from matching a code of 0.
        if (c != 0 && c == code)
            return true;
    }
    return false;
}

std::span<const CodeRings> IsolatedLetterRings() { return kIsolatedLetterRings; }
std::span<const VariantRing> MarkRings() { return kMarkRings; }
std::span<const CodeRings> FinalPlainRings() { return kFinalPlainRings; }
std::span<const FinalChainSegment> FinalChainSegments() { return kFinalChainSegments; }
std::span<const GlyphRun> LamCouplingGroups() { return kLamCouplingGroups; }
std::span<const VariantRing> InitialRings() { return kInitialRings; }
