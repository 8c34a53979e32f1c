#pragma once
// The EMF export: the glyph pictures' filled shapes placed in a metafile
// whose size the export quality gives, written with our own metafile writer.
#include "export/ExportProgress.h"
#include "export/ExportResult.h"
#include "export/ExportedGlyphs.h"

#include <string>
#include <string_view>

class GlyphCatalogue;

// The metafile description of each scope.
inline constexpr std::u16string_view kSelectionEmfDescription = u"Varselind";
inline constexpr std::u16string_view kPageEmfDescription = u"Varselind3";

// The metafile's bytes; empty when there is nothing to draw. One logical
// unit is one unit of the export size rule; outline points keep sixteenths of
// a unit. progress hears of the glyphs recorded.
std::string EmfPictureBytes(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                            int quality, const ExportProgress& progress = {});

// Writes the metafile through a temporary file beside path. On failure, and
// when progress throws ExportCancelled (which goes through), the file at path
// is as it was.
ExportResult ExportEmf(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       int quality, const std::string& path, const ExportProgress& progress = {});
