/*
 * Writes the SVG export: gathers the exported glyphs, builds the document text from the
 * catalogue's outlines and names, and replaces the file's content with it.
 */
#include "export/SvgExport.h"

#include "export/SvgDocument.h"
#include "glyphs/GlyphCatalogue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

namespace {

std::string SvgText(const std::vector<ExportedGlyph>& glyphs, const GlyphCatalogue& catalogue, long pageWidth,
                    long pageHeight, const ExportProgress& progress)
{
    return SvgDocumentText(
        glyphs, pageWidth, pageHeight, catalogue.GlyphOutlines(),
        [&catalogue](int glyphId) -> std::string_view { return catalogue.GlyphName(glyphId); }, progress);
}

} // namespace

ExportResult ExportSvg(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       long pageWidth, long pageHeight, const std::string& path, const ExportProgress& progress)
{
    // Only a Selection is refused when empty; a Page is written even with no glyphs, as a document
    // with an empty group.
    const std::vector<ExportedGlyph> glyphs = ExportedGlyphs(words, scope);
    // The picture exports' test: no glyph box with an area, no bounds.
    if (scope == ExportScope::Selection && !BoundsOf(glyphs, &catalogue))
        return {path, NothingToExportMessage(path)};
    try {
        ReplaceFileContent(path, SvgText(glyphs, catalogue, pageWidth, pageHeight, progress));
    } catch (const CFileException& e) {
        return {path, "Could not save \"" + path + "\": " + e.what() + "."};
    }
    return {path, {}};
}
