#pragma once
// What a document may hold. The loader refuses a file beyond these limits,
// and the edits that add letters refuse to take a document past the letter
// limit, so that every document the editor holds is one it could have made.
#include <cstdint>

// The most letters a document may hold, deleted letters included; a document
// may hold as many words, but no more. The editor keeps the document, its
// undo history and the clipboard in memory. This bounds the document and the
// clipboard, not the history: the history keeps every step, each with copies
// of the words it changed (it shares the others), so its memory grows with
// the edits made. The limit is chosen so that a document of one-letter words
// (palette items) with 100 undo steps that each change every word peaks at
// 32.7 KB a letter (typed text at 26 KB), about 11.5 GB at this many letters,
// half of a 24 GB machine (bench/memory/DocumentMemoryBenchmark.cpp); more
// such steps take more. An undo snapshot that runs out of memory throws
// std::bad_alloc and leaves both stacks as they were; the guard of the
// handler reports it, and the words go back to the undo top.
inline constexpr std::int64_t MaxDocumentLetters = 350'000;

// Whether a document of `held` letters would pass `limit` with `added` more.
constexpr bool ExceedsLetterLimit(std::int64_t held, std::int64_t added, std::int64_t limit = MaxDocumentLetters)
{
    return added > 0 && added > limit - held;
}

// The largest magnitude of a position (a letter's or its mark's), a word
// width or a glyph metric, in document units. The page and the clicks beside
// it lie within 5000 units of the origin and deleted letters are parked at
// 100000; this leaves a hundred times that, and stays below 2^24, so that
// every whole unit (a click, a nudge, the paste offset) is still exact.
inline constexpr float MaxDocumentCoordinate = 1.0e7f;

// The largest magnitude of a letter or mark size. The size box gives 0.01 to
// 0.09; this is 10,000 times its largest, and a glyph at this size (design
// values up to about 3200 units) still measures within MaxDocumentCoordinate.
inline constexpr float MaxLetterSize = 1000.0f;

// Whether a value may stand where a document holds magnitudes to `bound`
// (MaxDocumentCoordinate, MaxLetterSize): NaN and the infinities may not.
// The one test of those bounds: the loader refuses a letter that fails it
// (LetterLimits.h), and every edit that moves or places letters or marks
// asks it of the values it would store before it stores them.
constexpr bool WithinBound(float value, float bound)
{
    return value >= -bound && value <= bound;
}
