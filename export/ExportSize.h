#pragma once
// The export size rule: how large a picture the export quality gives for
// bounds in document units. Single precision throughout; results are fixed
// to the bit.
#include "export/ExportedGlyphs.h"

#include <cmath>
#include <optional>

// The stored quality ("qrv"/"exprt_q") when none is stored.
inline constexpr int kDefaultExportQuality = 400;
// The quality dialog's range; a stored value may lie outside it.
inline constexpr int kExportQualityMin = 0;
inline constexpr int kExportQualityMax = 1000;

// Multiplier and cap of each picture format.
struct ExportScale {
    float multiplier;
    float cap;
};
inline constexpr ExportScale kPagePngScale{3.0f, 20000.0f};
inline constexpr ExportScale kSelectionPngScale{3.0f, 15000.0f};
inline constexpr ExportScale kEmfScale{5.0f, 40000.0f};

// The step factor of a quality: 4 up to 100, ... 30 up to 1100; nullopt
// above 1100, where the picture takes one unit per document unit.
std::optional<float> QualityStepFactor(int quality);

struct ExportSize {
    float width = 0;
    float height = 0;
};

// Scales width by height (document units) by the step factor and the
// multiplier, then divides both sides by 1.6 while either exceeds the cap:
// a result is within the cap (a NaN side aside), and a picture within it
// from the start is not divided. Ends for any float.
ExportSize ComputeExportSize(float width, float height, int quality, ExportScale scale);

// Where a glyph box lands in a picture of size that shows bounds whole: the
// left edge of the bounds at 0 and the right edge at size.width.
struct ExportRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // False for the box of a glyph far beyond the others' bounds, whose
    // arithmetic overflowed: it draws nothing (the painter would convert
    // it to pixels unchecked).
    bool IsFinite() const
    {
        return std::isfinite(x) && std::isfinite(y) && std::isfinite(width) && std::isfinite(height);
    }
};
ExportRect PlaceInPicture(const ExportedGlyph& glyph, const ExportBounds& bounds, ExportSize size);
