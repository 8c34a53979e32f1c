/*
 * Builds, at compile time, a table indexed by glyph id from the catalogue list, so a stem is found
 * by id in one step.
 */
#include "glyphs/stems/GlyphStems.h"

#include <array>
#include <cstdint>

namespace {

constexpr GlyphStemEntry kStems[] = {
#include "glyphs/stems/GlyphStemTable.inc"
};

constexpr int kLastId = 2034;

// Direct table: index = glyph id, entry 0 unused.
constexpr auto kStemById = [] {
    // Zero-initialized, so ids without an entry read nullptr.
    std::array<const char*, kLastId + 1> table{};
    for (const GlyphStemEntry& entry : kStems)
        table[static_cast<std::size_t>(entry.id)] = entry.stem;
    return table;
}();

} // namespace

const char* GlyphStem(int id)
{
    // One unsigned comparison also rejects negative ids. For example, -1 becomes 4294967295.
    if (static_cast<std::uint32_t>(id) > static_cast<std::uint32_t>(kLastId))
        return nullptr;
    return kStemById[static_cast<std::size_t>(id)];
}

std::span<const GlyphStemEntry> AllGlyphStems()
{
    return kStems;
}
