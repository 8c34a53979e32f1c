/*
 * Keeps at most one palette tool on through a flag array, and drops a palette glyph on the page as
 * a new one-letter word centred on the click.
 */
#include "engine/EngineView.h"

#include "engine/GlyphMetricsTable.h"
#include "model/LetterLimits.h"

#include <algorithm>
#include <memory>

void CEngineView::TogglePaletteTool(int tool)
{
    // An out-of-range tool is ignored, and the flags stay as they were.
    if (tool < 0 || tool >= PaletteToolCount)
        return;
    // Read before the fill clears every flag: toggling the active tool turns all tools off, while
    // any other tool becomes the only one on.
    const bool on = !m_paletteFlags[tool];
    std::fill(std::begin(m_paletteFlags), std::end(m_paletteFlags), false);
    m_paletteFlags[tool] = on;
}

int CEngineView::ActivePaletteTool() const
{
    const auto* on = std::find(std::begin(m_paletteFlags), std::end(m_paletteFlags), true);
    // Returns -1 when no tool is on; otherwise the index of the first true flag.
    return on == std::end(m_paletteFlags) ? -1 : static_cast<int>(on - std::begin(m_paletteFlags));
}

void CEngineView::InsertPaletteItem(int glyph, CPoint click)
{
    if (!AdmitsLetters(1))
        return;
    auto letter = std::make_unique<Letters>();
    letter->m_wordIndex = m_words.GetSize();
    letter->m_indexInWord = 0;
    letter->m_glyph = glyph;
    letter->m_code = PaletteItemCode;
    letter->m_metrics = GetGlyphMetrics(glyph, m_currentSize);
    letter->m_size = m_currentSize;
    // Centres the glyph on the click: width 40 at click x 100 gives m_x 80.
    letter->m_x = static_cast<float>(click.x) - 0.5f * letter->m_metrics.width;
    letter->m_y = static_cast<float>(click.y) - 0.5f * letter->m_metrics.height;
    if (!WithinDocumentLimits(*letter)) {
        ReportCoordinateLimit();
        return;
    }
    auto word = std::make_unique<Word>();
    // Each pointer is released only after the array holds it, which passes ownership to the word
    // and then to m_words.
    word->m_letters.Add(letter.get());
    letter.release();
    m_words.Add(word.get());
    word.release();
    PushUndoSnapshot();
    InvalidateView();
}
