#pragma once
// The toolbar resources: the main toolbar 129 with the size combo box's
// placeholder, and the two palette toolbars 128 and 313 of 40 tools each.
#include "platform/ui/ToolBarResource.h"

#include <span>

inline constexpr unsigned IDR_MAIN_TOOLBAR = 129;
inline constexpr unsigned IDR_PALETTE_BAR = 128;   // palette tools 0 to 39
inline constexpr unsigned IDR_PALETTE_BAR2 = 313;  // palette tools 40 to 79
// The main toolbar's button that the size combo box replaces.
inline constexpr unsigned ID_SIZE_COMBO = 37786;
// The command of the customize buttons, and of the open-windows list.
inline constexpr unsigned ID_VIEW_CUSTOMIZE = 126;
inline constexpr unsigned ID_WINDOW_MANAGER = 131;
// The main toolbar's title, and the customize buttons' text.
inline constexpr unsigned IDS_TOOLBAR_STANDARD = 124;
inline constexpr unsigned IDS_TOOLBAR_CUSTOMIZE = 125;

inline constexpr int kPaletteToolCount = 80;

// One palette tool: the toolbar it sits on, its command, and the glyph it
// inserts (and shows on its button).
struct PaletteTool {
    unsigned toolbar;
    unsigned command;
    int glyph;
};

// Tool k is element k: toolbar 128's buttons first, then toolbar 313's.
std::span<const PaletteTool> PaletteTools();

// The three toolbars, for AfxSetToolBarResources.
std::span<const ToolBarResource> ToolBarTable();
