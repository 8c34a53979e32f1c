#pragma once
// The SVG export: the document text of the letters in scope, written to a file.
#include "export/ExportProgress.h"
#include "export/ExportResult.h"
#include "export/ExportedGlyphs.h"

#include <string>

class GlyphCatalogue;

// Writes the text through a temporary file beside path. A page is written
// whatever it holds (without letters, the text has an empty body); a
// selection without bounds to draw in (no letter, or only boxes without width
// or height) fails and writes nothing, as it does in the PNG and EMF exports.
// progress hears of the glyphs written. On failure, and when progress throws
// ExportCancelled (which goes through), the file at path is as it was.
ExportResult ExportSvg(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       long pageWidth, long pageHeight, const std::string& path, const ExportProgress& progress = {});
