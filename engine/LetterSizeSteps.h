#pragma once
// The nine entries of the size combo box as letter sizes, both ways. Pure.
#include <optional>

// The size new text takes when the combo box shows entry comboIndex and the
// current size is currentSize: the entry's size (0.01 ... 0.09; 0.01 for an
// index outside 0..8), unless the current size lies within 0.01 of it, or
// lies above it at the last entry ("+60"); then the current size stays.
float GlyphScaleFromCombo(int comboIndex, float currentSize);

// The entry that shows a letter size (0 below 0.02 ... 8 from 0.09 on), or
// none for a NaN size.
std::optional<int> SizeComboIndexFor(float size);
