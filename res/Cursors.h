#pragma once
// The view's cursors: the palette tool (314), the normal arrow (315), zoom
// in (335) and zoom out (336).
#include "platform/ui/Resources.h"

#include <vector>

inline constexpr unsigned IDC_PALETTE_TOOL = 314;
inline constexpr unsigned IDC_NORMAL = 315;
inline constexpr unsigned IDC_ZOOM_IN = 335;
inline constexpr unsigned IDC_ZOOM_OUT = 336;

std::vector<CursorResource> CursorTable();
