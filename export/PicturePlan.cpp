#include "export/PicturePlan.h"

#include "platform/core/SaturatingPixel.h"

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
    // A side beyond int stays huge and fails to allocate; a NaN side is none.
    plan.pixelWidth = TruncatedPixel(plan.size.width);
    plan.pixelHeight = TruncatedPixel(plan.size.height);
    if (plan.pixelWidth < 1 || plan.pixelHeight < 1)
        return std::nullopt;
    return plan;
}
