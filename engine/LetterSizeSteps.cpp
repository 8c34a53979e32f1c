/*
 * Converts between combo entries 0..8 and letter sizes 0.01..0.09 by reading one table.
 */
#include "engine/LetterSizeSteps.h"

#include <cmath>

namespace {

constexpr float kEntrySizes[] = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f};
constexpr int kLastEntry = 8;

} // namespace

float GlyphScaleFromCombo(int comboIndex, float currentSize)
{
    const bool known = comboIndex >= 0 && comboIndex <= kLastEntry;
    const float entry = known ? kEntrySizes[comboIndex] : kEntrySizes[0];
    // The difference is single precision, the comparison double.
    const float difference = std::fabs(currentSize - entry);
    // Written as a negated test so that a NaN difference keeps the current size; with entry 0.04
    // and current 0.045, the difference 0.005 keeps 0.045.
    if (!(static_cast<double>(difference) > 0.01))
        return currentSize;
    // At the last entry, a larger size such as 0.2 stays instead of dropping to 0.09.
    if (comboIndex == kLastEntry && currentSize > entry)
        return currentSize;
    return entry;
}

std::optional<int> SizeComboIndexFor(float size)
{
    if (std::isnan(size))
        return std::nullopt;
    int index = 0;
    // Walks up while the size reaches the next entry, so 0.035 stops at 2 (0.03), and any size
    // below 0.02, negatives included, stays at 0.
    while (index < kLastEntry && size >= kEntrySizes[index + 1])
        ++index;
    return index;
}
