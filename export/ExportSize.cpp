#include "export/ExportSize.h"

#include <algorithm>
#include <limits>

namespace {

struct QualityStep {
    int upTo;
    float factor;
};
constexpr QualityStep kQualitySteps[] = {
    {100, 4.0f}, {200, 6.0f}, {300, 8.0f}, {400, 10.0f}, {500, 14.0f},
    {600, 18.0f}, {700, 22.0f}, {800, 25.0f}, {1100, 30.0f},
};

constexpr float kReductionDivisor = 1.6f;

} // namespace

std::optional<float> QualityStepFactor(int quality)
{
    for (const QualityStep& step : kQualitySteps)
        if (quality <= step.upTo)
            return step.factor;
    return std::nullopt;
}

ExportSize ComputeExportSize(float width, float height, int quality, ExportScale scale)
{
    ExportSize size{width, height};
    if (const std::optional<float> factor = QualityStepFactor(quality)) {
        size.width = (size.width * *factor) * scale.multiplier;
        size.height = (size.height * *factor) * scale.multiplier;
    }
    // A side past the float range (an infinity, or a product that overflowed)
    // counts as the largest float, which the divisions bring within any cap
    // in under 200 steps; NaN is above no cap and ends the loop.
    size.width = std::min(size.width, std::numeric_limits<float>::max());
    size.height = std::min(size.height, std::numeric_limits<float>::max());
    while (size.width > scale.cap || size.height > scale.cap) {
        size.width = size.width / kReductionDivisor;
        size.height = size.height / kReductionDivisor;
    }
    return size;
}

ExportRect PlaceInPicture(const ExportedGlyph& glyph, const ExportBounds& bounds, ExportSize size)
{
    const float spanX = bounds.right - bounds.left;
    const float spanY = bounds.bottom - bounds.top;
    return {(glyph.x - bounds.left) * size.width / spanX, (glyph.y - bounds.top) * size.height / spanY,
            size.width * glyph.width / spanX, size.height * glyph.height / spanY};
}
