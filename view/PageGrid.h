#pragma once
// The page's grid, the first layer of every paint.
#include "platform/core/CPoint.h"

class CDC;

// Dotted lines every 80 units across and every 40 down a page of extent
// document units, none on its right or bottom edge, on a context prepared
// with the page's mapping.
void DrawPageGrid(CDC& dc, CSize extent);
