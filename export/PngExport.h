#pragma once
// The PNG export: the glyph pictures drawn anti-aliased into a transparent
// image whose size the export quality gives, written as PNG in the smallest
// pixel form that holds it without loss (a palette for black ink).
#include "export/ExportProgress.h"
#include "export/ExportResult.h"
#include "export/ExportedGlyphs.h"

#include <string>

class GlyphCatalogue;

// Draws the letters of scope (the page scale for Page, the selection scale
// for Selection) and writes the file through a temporary file beside it.
// The image is drawn and compressed in horizontal bands on several threads,
// so memory stays a small part of the image's size; progress hears of the
// bands done. On failure, and when progress throws ExportCancelled (which
// goes through), the file at path is as it was.
ExportResult ExportPng(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       int quality, const std::string& path, const ExportProgress& progress = {});
