#pragma once
#include "platform/ui/Resources.h"

// Menus 128 (no document window active), 130 (a document window active) and
// 119 (the view's context menu).
std::vector<MenuResource> MenuTable();
