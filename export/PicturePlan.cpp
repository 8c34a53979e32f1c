#include "export/PicturePlan.h"

#include "platform/core/SaturatingPixel.h"

#include <algorithm>

namespace {

// Letters far apart along one side leave the other side below a pixel once
// the size rule has brought the long side within the cap: it keeps one
// pixel, so the picture still shows them. A NaN side is none.
int PixelSide(float side)
{
    return side > 0 ? std::max(TruncatedPixel(side), 1) : 0;
}

} // namespace

std::optional<PicturePlan> PlanPicture(const CArray<Word*, Word*>& words, ExportScope scope,
                                       const GlyphCatalogue& catalogue, int quality, ExportScale scale)
{
    PicturePlan plan;
    plan.glyphs = ExportedGlyphs(words, scope);
    const std::optional<ExportBounds> bounds = BoundsOf(plan.glyphs, &catalogue);
    if (!bounds)
        return std::nullopt;
    plan.bounds = *bounds;
    plan.size = ComputeExportSize(bounds->Width(), bounds->Height(), quality, scale);
    plan.pixelWidth = PixelSide(plan.size.width);
    plan.pixelHeight = PixelSide(plan.size.height);
    if (plan.pixelWidth < 1 || plan.pixelHeight < 1)
        return std::nullopt;
    return plan;
}
