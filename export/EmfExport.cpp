/*
 * Turns the glyphs of an export scope into an enhanced metafile. PlanPicture supplies the glyphs,
 * their bounds and the picture size. Each glyph with a catalogue drawing is placed in the picture,
 * and its filled shapes are mapped there and written as filled paths in the fill's colour.
 * ExportEmf wraps the bytes: empty output becomes a nothing-to-export failure, and the bytes
 * replace the file at path. Out-of-memory and file errors become failure sentences.
 */
#include "export/EmfExport.h"

#include "export/PicturePlan.h"
#include "glyphs/GlyphCatalogue.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"
#include "platform/core/SaturatingPixel.h"
#include "platform/graphics/EmfWriter.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace {

// Outline points are recorded in sixteenths of a logical unit, so curves stay
// smooth at every quality; the frame and bounds stay in whole units.
constexpr int kPointsPerUnit = 16;

// The nearest sixteenths, held inside the int32 range.
EmfPoint ToEmfPoint(const QPointF& p)
{
    // For example, 2.53 units become 40.48 sixteenths, written as 40.
    return {RoundedPixel(p.x() * kPointsPerUnit), RoundedPixel(p.y() * kPointsPerUnit)};
}

// The shape's outline mapped by toPicture, as metafile figures.
EmfPath ToEmfPath(const QPainterPath& shape, const QTransform& toPicture)
{
    EmfPath path;
    // Marks a figure in progress, so each one is closed before the next MoveTo starts and the last
    // one is closed after the loop.
    bool open = false;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        const QPointF p = toPicture.map(QPointF(e.x, e.y));
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (open)
                path.Close();
            path.MoveTo(ToEmfPoint(p));
            open = true;
            break;
        case QPainterPath::LineToElement:
            path.LineTo(ToEmfPoint(p));
            break;
        case QPainterPath::CurveToElement: {
            // A curve is its first control point here and two data elements.
            const QPainterPath::Element c2 = shape.elementAt(i + 1);
            const QPainterPath::Element end = shape.elementAt(i + 2);
            path.CubicTo(ToEmfPoint(p), ToEmfPoint(toPicture.map(QPointF(c2.x, c2.y))),
                         ToEmfPoint(toPicture.map(QPointF(end.x, end.y))));
            // Skips the two data elements just read, so the loop's ++i lands on the element after
            // the curve.
            i += 2;
            break;
        }
        // Data elements are read with their curve; one met on its own writes nothing.
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (open)
        path.Close();
    return path;
}

// Glyph pictures are filled shapes; outlines drawn with a pen are not carried.
void WriteGlyph(EmfWriter& writer, const EmfDrawing& drawing, const ExportRect& target)
{
    // A glyph whose drawing has an empty frame, or whose placed box overflowed, writes nothing.
    if (drawing.frame.isEmpty() || !target.IsFinite())
        return;
    // Maps the drawing's frame onto the glyph's placed box in picture units; ToEmfPoint then turns
    // the mapped points into sixteenths.
    const QTransform toPicture = drawing.FrameToTarget(QRectF(target.x, target.y, target.width, target.height));
    for (const EmfShape& shape : drawing.shapes) {
        if (!shape.fill)
            continue;
        const QColor& color = *shape.fill;
        // Only red, green and blue are passed to the brush; the fill's alpha is not carried.
        writer.SetBrushColor(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                             static_cast<std::uint8_t>(color.blue()));
        writer.FillPath(ToEmfPath(shape.path, toPicture));
    }
}

} // namespace

std::string EmfPictureBytes(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                            int quality, const ExportProgress& progress)
{
    // kEmfScale multiplies by 5 within a cap of 40000. For bounds of 100 by 50 at quality 400
    // (factor 10), the picture is 5000 by 2500 units.
    const std::optional<PicturePlan> plan = PlanPicture(words, scope, catalogue, quality, kEmfScale);
    if (!plan)
        return {};
    // The frame uses the truncated size, but glyphs are placed with plan->size before truncation.
    const EmfRect bounds{0, 0, plan->pixelWidth, plan->pixelHeight};
    EmfWriter writer;
    writer.Begin(bounds, bounds, scope == ExportScope::Page ? kPageEmfDescription : kSelectionEmfDescription,
                 kPointsPerUnit);
    const auto total = static_cast<std::int64_t>(plan->glyphs.size());
    std::int64_t done = 0;
    for (const ExportedGlyph& glyph : plan->glyphs) {
        // Glyphs without an image or drawing still count as done, so done reaches total.
        const CImage* image = catalogue.GlyphImage(glyph.glyph);
        if (const EmfDrawing* drawing = image ? image->Drawing() : nullptr)
            WriteGlyph(writer, *drawing, PlaceInPicture(glyph, plan->bounds, plan->size));
        ++done;
        // If the callback throws ExportCancelled, this function is left before End and no bytes
        // are returned.
        if (progress)
            progress(done, total);
    }
    const std::vector<std::byte> bytes = writer.End();
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

ExportResult ExportEmf(const CArray<Word*, Word*>& words, ExportScope scope, const GlyphCatalogue& catalogue,
                       int quality, const std::string& path, const ExportProgress& progress)
{
    // Only these two exception types are turned into failures; others, ExportCancelled included,
    // reach the caller.
    try {
        const std::string bytes = EmfPictureBytes(words, scope, catalogue, quality, progress);
        // Empty bytes mean PlanPicture found nothing to draw, so the file at path is not touched.
        if (bytes.empty())
            return {path, NothingToExportMessage(path)};
        ReplaceFileContent(path, bytes);
    } catch (const std::bad_alloc&) {
        return {path, "Could not save \"" + path + "\": the picture does not fit in memory."};
    } catch (const CFileException& e) {
        return {path, "Could not save \"" + path + "\": " + e.what() + "."};
    }
    // An empty failure marks success.
    return {path, {}};
}
