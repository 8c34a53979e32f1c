// The 80 palette tools: at most one on, and the item a click inserts.
#include "EditingFixture.h"
#include "engine/GlyphMetricsTable.h"

#include <algorithm>

namespace {

class PaletteTools : public EditingTest {
protected:
    // Counts the palette flags that are set. The toggle test uses it to check that no more than
    // one is on.
    int ToolsOn() const { return static_cast<int>(std::count(std::begin(view.m_paletteFlags), std::end(view.m_paletteFlags), true)); }
};

TEST_F(PaletteTools, ToggleKeepsAtMostOneToolOn)
{
    // Toggling the active tool turns it off, and toggling another tool moves the active mark to
    // that tool. Toggling 80 or -1 while no tool is on leaves none on.
    const struct {
        int tool;
        int active; // after the toggle
    } steps[] = {
        {0, 0}, {0, -1},   // twice: off again
        {5, 5}, {79, 79},  // another tool takes over
        {40, 40}, {40, -1},
        {80, -1}, {-1, -1}, // no such tool
    };
    Open();
    EXPECT_EQ(view.ActivePaletteTool(), -1);
    for (const auto& step : steps) {
        view.TogglePaletteTool(step.tool);
        EXPECT_EQ(view.ActivePaletteTool(), step.active) << step.tool;
        EXPECT_LE(ToolsOn(), 1);
        // Every tool reports enabled; only the active tool reports checked.
        for (int k = 0; k < PaletteToolCount; ++k)
            EXPECT_EQ(view.UpdatePaletteTool(k), (CommandState{true, k == step.active})) << k;
    }
    // Toggling neither repaints nor pushes a snapshot: the count stays at the single snapshot
    // present after Open.
    EXPECT_EQ(view.m_repaints, 0);
    EXPECT_EQ(Snapshots(), 1);
}

// Each click adds a separate one-letter word at the end of the list. The item is centred on the
// click, so with width w its x is 300 - w/2. Two clicks make three words and three snapshots, and
// one Undo removes only the last word while tool 71 stays active.
TEST_F(PaletteTools, InsertionIsAWordOfOneItemCentredOnTheClick)
{
    AddWord({100});
    Open();
    SelectWords({0});
    view.m_currentSize = 0.05f;
    view.TogglePaletteTool(71);
    view.InsertPaletteItem(GlyphIdDot, {300, 250});
    view.InsertPaletteItem(GlyphIdDot, {300, 250});

    ASSERT_EQ(view.m_words.GetSize(), 3);
    const GlyphMetrics metrics = GetGlyphMetrics(GlyphIdDot, 0.05f);
    ASSERT_GT(metrics.width, 0);
    for (int w = 1; w <= 2; ++w) {
        ASSERT_EQ(view.m_words[w]->m_letters.GetSize(), 1);
        const Letters& item = At(w, 0);
        EXPECT_EQ(item.m_wordIndex, w);
        EXPECT_EQ(item.m_indexInWord, 0);
        EXPECT_EQ(item.m_code, PaletteItemCode);
        EXPECT_EQ(item.m_glyph, GlyphIdDot);
        EXPECT_EQ(item.m_positionClass, PositionNone);
        EXPECT_EQ(item.m_size, 0.05f);
        EXPECT_EQ(item.m_metrics, metrics);
        EXPECT_EQ(item.m_x, 300.0f - 0.5f * metrics.width);
        EXPECT_EQ(item.m_y, 250.0f - 0.5f * metrics.height);
        EXPECT_FALSE(item.m_hasMark || item.m_selected || item.m_locked || item.m_changeable);
        EXPECT_EQ(item.m_markGlyph, GlyphIdNone);
    }
    EXPECT_TRUE(At(0, 0).m_selected); // the selection stays as it was
    EXPECT_TRUE(view.m_hasSelection);
    EXPECT_EQ(Snapshots(), 3);
    EXPECT_TRUE(doc.IsModified());

    view.OnUndo();
    EXPECT_EQ(view.m_words.GetSize(), 2);
    EXPECT_EQ(view.ActivePaletteTool(), 71);
}

} // namespace
