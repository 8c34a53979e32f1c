#include "engine/MarkVariants.h"

#include "engine/VariantRings.h"
#include "model/GlyphIds.h"

namespace {

// Only marks step through madda's two forms; palette dots share MarkRings().
constexpr VariantRing kMaddaRing{{{GlyphIdMadda, GlyphIdMadda + 1}}};

} // namespace

int NextMarkGlyph(int glyph)
{
    if (kMaddaRing.Holds(glyph))
        return kMaddaRing.Next(glyph);
    for (const VariantRing& ring : MarkRings()) {
        if (ring.Holds(glyph))
            return ring.Next(glyph);
    }
    return glyph;
}
