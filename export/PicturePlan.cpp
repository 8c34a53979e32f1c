#include "export/PicturePlan.h"

#include <algorithm>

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
    // A side beyond int (a damaged document) stays huge and fails to allocate.
    constexpr float kLargestSide = 2.0e9f;
    plan.pixelWidth = static_cast<int>(std::min(plan.size.width, kLargestSide));
    plan.pixelHeight = static_cast<int>(std::min(plan.size.height, kLargestSide));
    if (plan.pixelWidth < 1 || plan.pixelHeight < 1)
        return std::nullopt;
    return plan;
}
