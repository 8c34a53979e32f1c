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

// The band of rows from top, drawn on band (see PngBandDrawer). Runs on any
// thread, beside other bands: it draws its own copies of the glyph drawings
// and only reads the plan and the catalogue.
void DrawBand(QImage& band, int top, const PicturePlan& plan, const GlyphCatalogue& catalogue)
{
    // The band's own copies of the drawings it draws, made on first use.
    std::unordered_map<const EmfDrawing*, EmfDrawing> ownDrawings;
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
        const CImage* image = catalogue.GlyphImage(glyph.glyph);
        const EmfDrawing* shared = image ? image->Drawing() : nullptr;
        if (!shared)
            continue;
        const QRectF target(r.x, r.y, r.width, r.height);
        const QRectF ink = shared->InkTarget(target);
        if (ink.top() > bandBottom || ink.bottom() < bandTop)
            continue;
        const auto [own, isNew] = ownDrawings.try_emplace(shared);
        if (isNew)
            own->second = shared->Unshared();
        own->second.Draw(painter, target);
    }
    painter.end();
}

void WritePng(const PicturePlan& plan, const GlyphCatalogue& catalogue, FileReplacement& file)
{
    WriteBandedPng(file, plan.pixelWidth, plan.pixelHeight, PngBandRows(plan.pixelWidth, plan.pixelHeight),
                   [&](QImage& band, int top) { DrawBand(band, top, plan, catalogue); });
}

} // namespace

ExportResult ExportPng(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       int quality, const std::string& path)
{
    const ExportScale scale = scope == ExportScope::Page ? kPagePngScale : kSelectionPngScale;
    const std::optional<PicturePlan> plan = PlanPicture(words, scope, catalogue, quality, scale);
    if (!plan)
        return {path, NothingToExportMessage(path)};
    try {
        FileReplacement file(path);
        WritePng(*plan, catalogue, file);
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
