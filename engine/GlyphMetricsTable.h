#pragma once
// The metrics table: every glyph's box and join points at a letter size.
#include "model/GlyphMetrics.h"

// A glyph's metrics at a letter size; all zeros for an id without a row.
// Pure: reads no view state.
GlyphMetrics GetGlyphMetrics(int glyphId, float size);
