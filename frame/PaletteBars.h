#pragma once
// The two palette toolbars: locked, docked at the bottom, 40 tools each.
// Each button's picture is the glyph its tool inserts, drawn from the glyph
// catalogue.
#include <QPixmap>

class CMDIFrameWndEx;
class CMFCToolBar;
class CImage;
class GlyphCatalogue;

// Makes bar the palette toolbar of resource resourceId (128 or 313), locked,
// with buttons 6 pixels larger than its pictures, docked at the bottom of
// frame: on a row of its own below the palette above, when one is given.
// False when the toolbar cannot be made or loaded.
bool CreatePaletteBar(CMDIFrameWndEx& frame, CMFCToolBar& bar, unsigned resourceId, CMFCToolBar* above = nullptr);

// Gives every palette tool's command the picture of its glyph. Must run
// after the catalogue's images are loaded.
void SetPaletteImages(const GlyphCatalogue& catalogue);

// The picture of one glyph for a button: the glyph's ink, whole and in
// proportion, fitted and centred on a light tile, so it reads on every look
// wherever the ink stands in the glyph's box. A glyph without a picture
// leaves the tile empty.
QPixmap DrawPaletteImage(const CImage* image, QSize size);
