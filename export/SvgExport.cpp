#include "export/SvgExport.h"

#include "export/SvgDocument.h"
#include "glyphs/GlyphCatalogue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

std::string SvgExportText(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                          long pageWidth, long pageHeight)
{
    return SvgDocumentText(ExportedGlyphs(words, scope), pageWidth, pageHeight, catalogue.GlyphOutlines(),
                           [&catalogue](int glyphId) -> std::string_view { return catalogue.GlyphName(glyphId); });
}

ExportResult ExportSvg(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       long pageWidth, long pageHeight, const std::string& path)
{
    try {
        ReplaceFileContent(path, SvgExportText(words, scope, catalogue, pageWidth, pageHeight));
    } catch (const CFileException& e) {
        return {path, "Could not save \"" + path + "\": " + e.what() + "."};
    }
    return {path, {}};
}
