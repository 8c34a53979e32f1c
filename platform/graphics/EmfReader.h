#pragma once
// Reads an enhanced metafile into a drawing of filled and stroked paths.
#include "platform/graphics/EmfDrawing.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

struct EmfReadResult {
    std::optional<EmfDrawing> drawing;
    std::string error; // why there is no drawing
};

// Plays a whole file's records. Records that draw nothing shown here (text,
// bitmaps, clipping, palettes, comments) are skipped. A file that is not a
// metafile, ends before its end-of-file record, or has a record whose size,
// counts, offsets or coordinates do not hold together gives no drawing; no
// byte outside `file` is ever read.
EmfReadResult ReadEmf(std::span<const std::byte> file);
