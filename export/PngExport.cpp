#include "export/PngExport.h"

#include "export/PicturePlan.h"
#include "export/PngBandWriter.h"
#include "glyphs/GlyphCatalogue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

#include <QImage>
#include <QPainter>

#include <new>
#include <unordered_map>

namespace {

// Glyph id -> a drawing to copy from.
using Drawings = std::unordered_map<int, EmfDrawing>;

// The export's own copies of the catalogue's drawings that the plan draws,
// made on the calling thread before the bands start, for the bands to copy
// from. Never the catalogue's own: while the bands run, the calling thread
// may paint a view from them (a progress report lets windows repaint), and
// Qt fills a path's drawing cache on its first fill without a lock.
Drawings ExportDrawings(const PicturePlan& plan, const GlyphCatalogue& catalogue)
{
    Drawings drawings;
    for (const ExportedGlyph& glyph : plan.glyphs) {
        if (drawings.count(glyph.glyph))
            continue;
        const CImage* image = catalogue.GlyphImage(glyph.glyph);
        if (const EmfDrawing* drawing = image ? image->Drawing() : nullptr)
            drawings.emplace(glyph.glyph, drawing->Unshared());
    }
    return drawings;
}

// The band of rows from top, drawn on band (see PngBandDrawer). Runs on any
// thread, beside other bands: it draws its own copies of the glyph drawings
// and only reads the plan and the export's drawings.
void DrawBand(QImage& band, int top, const PicturePlan& plan, const Drawings& exportDrawings)
{
    // The band's own copies of the drawings it draws, made on first use.
    Drawings ownDrawings;
    const int rows = band.height();
    band.fill(Qt::transparent);
    QPainter painter(&band);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(0, -top);
    const float bandTop = static_cast<float>(top) - 1.0f;
    const float bandBottom = static_cast<float>(top + rows) + 1.0f;
    for (const ExportedGlyph& glyph : plan.glyphs) {
        const ExportRect r = PlaceInPicture(glyph, plan.bounds, plan.size);
        if (!r.IsFinite())
            continue;
        const auto source = exportDrawings.find(glyph.glyph);
        if (source == exportDrawings.end())
            continue;
        const QRectF target(r.x, r.y, r.width, r.height);
        const QRectF ink = source->second.InkTarget(target);
        if (ink.top() > bandBottom || ink.bottom() < bandTop)
            continue;
        const auto [own, isNew] = ownDrawings.try_emplace(glyph.glyph);
        if (isNew)
            own->second = source->second.Unshared();
        own->second.Draw(painter, target);
    }
    painter.end();
}

void WritePng(const PicturePlan& plan, const GlyphCatalogue& catalogue, FileReplacement& file,
              const ExportProgress& progress)
{
    const Drawings drawings = ExportDrawings(plan, catalogue);
    WriteBandedPng(
        file, plan.pixelWidth, plan.pixelHeight, PngBandRows(plan.pixelWidth, plan.pixelHeight),
        [&](QImage& band, int top) { DrawBand(band, top, plan, drawings); }, progress);
}

} // namespace

ExportResult ExportPng(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       int quality, const std::string& path, const ExportProgress& progress)
{
    const ExportScale scale = scope == ExportScope::Page ? kPagePngScale : kSelectionPngScale;
    const std::optional<PicturePlan> plan = PlanPicture(words, scope, catalogue, quality, scale);
    if (!plan)
        return {path, NothingToExportMessage(path)};
    try {
        FileReplacement file(path);
        WritePng(*plan, catalogue, file, progress);
        file.Commit();
    } catch (const std::bad_alloc&) {
        return {path, "Could not save \"" + path + "\": an image of " + std::to_string(plan->pixelWidth) + " by "
                          + std::to_string(plan->pixelHeight)
                          + " pixels does not fit in memory. Lower the export quality and try again."};
    } catch (const CFileException& e) {
        return {path, "Could not save \"" + path + "\": " + e.what() + "."};
    }
    return {path, {}};
}
