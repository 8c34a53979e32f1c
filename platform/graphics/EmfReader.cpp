/*
 * Turns the bytes of an enhanced metafile into an EmfDrawing. Play walks the records in file
 * order, checking each record's size against the bytes left. The first record must be the header,
 * from which ReadHeader takes the frame, the ink rectangle and the reference device's pixels per
 * millimetre that set up the EmfPlaybackDevice. Every later record up to the end-of-file record
 * goes through PlayRecord, which decodes its fields and calls the matching device method, and the
 * device's collected shapes become the drawing's shapes. Any EmfFormatError thrown on the way
 * reaches ReadEmf and becomes a result with no drawing and the error's text.
 */
#include "platform/graphics/EmfReader.h"

#include "platform/graphics/EmfReaderBytes.h"
#include "platform/graphics/EmfReaderDevice.h"
#include "platform/graphics/EmfRecordTypes.h"

#include <cmath>

namespace {

// Every record's size counts this prefix, so Play refuses a size below 8.
constexpr std::size_t kRecordPrefix = 8;         // type and size
constexpr std::size_t kBoundsSize = 16;          // the rclBounds most drawing records start with
// Reading the device size at 72 and the millimetre size at 80 ends at byte 88, so a shorter header
// cannot hold them.
constexpr std::size_t kHeaderMinimum = 88;
// Only a header this long holds the micrometre sizes at offsets 100 and 104.
constexpr std::size_t kHeaderWithMicrometres = 108;
// The style bit of an extended pen that marks it geometric; a plain pen record has no such bit and
// counts a nonzero width instead.
constexpr std::uint32_t kPenGeometric = 0x10000;

struct Header {
    QRectF frame; // reference-device pixels
    QRectF ink;   // reference-device pixels
    QPointF pixelsPerMillimetre;
};

struct Rect32 {
    std::int32_t left, top, right, bottom;
};

Rect32 ReadRect(EmfRecordBytes& r)
{
    const std::int32_t left = r.I32();
    const std::int32_t top = r.I32();
    const std::int32_t right = r.I32();
    const std::int32_t bottom = r.I32();
    return {left, top, right, bottom};
}

// x is read in its own statement so that the first value in the file is always the x.
QPointF ReadPoint32(EmfRecordBytes& r)
{
    const double x = r.I32();
    return {x, double(r.I32())};
}

Header ReadHeader(EmfRecordBytes r)
{
    if (r.Size() < kHeaderMinimum)
        throw EmfFormatError("header record too short");
    // The bounds follow the prefix at 8, the frame at 24, and the signature at 40.
    r.Seek(kRecordPrefix);
    const Rect32 bounds = ReadRect(r);
    const Rect32 frame = ReadRect(r);
    if (r.U32() != EmfSignature)
        throw EmfFormatError("not an enhanced metafile");
    // The device size in pixels, then in millimetres, made micrometres by the factor of 1000.
    r.Seek(72);
    const double deviceX = r.I32();
    const double deviceY = r.I32();
    double micronsX = 1000.0 * r.I32();
    double micronsY = 1000.0 * r.I32();
    // A zero micrometre field leaves the millimetre values in use. Example: 1920 pixels over
    // 508000 micrometres gives 1000 * 1920 / 508000, about 3.78 pixels per millimetre.
    if (r.Size() >= kHeaderWithMicrometres) {
        r.Seek(100);
        const double x = r.I32();
        const double y = r.I32();
        if (x > 0 && y > 0) {
            micronsX = x;
            micronsY = y;
        }
    }
    // A zero or negative size would divide by zero or flip the scale below.
    if (!(deviceX > 0 && deviceY > 0 && micronsX > 0 && micronsY > 0))
        throw EmfFormatError("reference device without a size");

    Header header;
    header.pixelsPerMillimetre = QPointF(1000.0 * deviceX / micronsX, 1000.0 * deviceY / micronsY);
    // The frame is in hundredths of a millimetre; an empty one falls back to
    // the bounds, which are in device pixels, both edges inclusive.
    const double perHundredthX = header.pixelsPerMillimetre.x() / 100.0;
    const double perHundredthY = header.pixelsPerMillimetre.y() / 100.0;
    // Example: a frame of 0 to 2100 hundredths at 3.78 pixels per millimetre gives 0 to about 79.4
    // pixels. Bounds of 0 to 99 give 100 pixels, because their right edge is inclusive.
    if (frame.right > frame.left && frame.bottom > frame.top)
        header.frame = QRectF(QPointF(frame.left * perHundredthX, frame.top * perHundredthY),
                              QPointF(frame.right * perHundredthX, frame.bottom * perHundredthY));
    else if (bounds.right >= bounds.left && bounds.bottom >= bounds.top)
        header.frame = QRectF(QPointF(bounds.left, bounds.top), QPointF(bounds.right + 1.0, bounds.bottom + 1.0));
    else
        throw EmfFormatError("picture frame is empty");
    // Ink outside the frame counts up to twice the frame's size beyond each
    // edge, so that damaged bounds cannot ask for a huge picture.
    header.ink = header.frame;
    // Example: a frame 100 pixels wide gives w = 200, so the ink is kept within 200 pixels beyond
    // each side of the frame.
    if (bounds.right >= bounds.left && bounds.bottom >= bounds.top) {
        const QRectF drawn(QPointF(bounds.left, bounds.top), QPointF(bounds.right + 1.0, bounds.bottom + 1.0));
        const double w = 2 * header.frame.width(), h = 2 * header.frame.height();
        header.ink = header.frame.united(drawn).intersected(header.frame.adjusted(-w, -h, w, h));
    }
    return header;
}

// The points of a poly record: after the bounds, a count and the points in
// 32-bit or 16-bit form.
void ReadPoints(EmfRecordBytes& r, bool shortForm, std::vector<QPointF>& points)
{
    // The count follows the prefix and the bounds, at offset 24.
    r.Seek(kRecordPrefix + kBoundsSize);
    const std::uint32_t count = r.U32();
    // Each point takes 4 bytes as two 16-bit values or 8 bytes as two 32-bit ones; the count goes
    // to RequireItems before reserve sizes the vector by it.
    r.RequireItems(count, shortForm ? 4 : 8);
    points.clear();
    points.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (shortForm) {
            const double x = r.I16();
            // As in ReadPoint32, x is read first so the pair keeps file order.
            points.emplace_back(x, double(r.I16()));
        } else {
            points.push_back(ReadPoint32(r));
        }
    }
}

// A poly-poly record: after the bounds, the figure count, the total point
// count, one count per figure, then the points.
void ReadPolyPoints(EmfRecordBytes& r, bool shortForm, std::vector<std::uint32_t>& counts,
                    std::vector<QPointF>& points)
{
    r.Seek(kRecordPrefix + kBoundsSize);
    const std::uint32_t figures = r.U32();
    const std::uint32_t total = r.U32();
    r.RequireItems(figures, 4);
    counts.clear();
    counts.reserve(figures);
    // The sum is 64 bits wide, because a 32-bit sum of many counts could wrap around and match
    // total by chance. Up to 2^32 counts below 2^32 always fit.
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < figures; ++i) {
        counts.push_back(r.U32());
        sum += counts.back();
    }
    if (sum != total)
        throw EmfFormatError("figure point counts do not add up");
    r.RequireItems(total, shortForm ? 4 : 8);
    points.clear();
    points.reserve(total);
    for (std::uint32_t i = 0; i < total; ++i) {
        if (shortForm) {
            const double x = r.I16();
            points.emplace_back(x, double(r.I16()));
        } else {
            points.push_back(ReadPoint32(r));
        }
    }
}

QTransform ReadTransform(EmfRecordBytes& r)
{
    // The six floats fill a QTransform in its own argument order: m11, m12, m21, m22, dx, dy.
    float m[6];
    for (float& value : m) {
        value = r.F32();
        // A NaN or an infinity here would carry into every point drawn under this transform.
        if (!std::isfinite(value))
            throw EmfFormatError("transform is not finite");
    }
    return QTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
}

// Reused between records, so a file of many small records allocates little.
struct Buffers {
    std::vector<QPointF> points;
    std::vector<std::uint32_t> counts;
};

void PlayRecord(std::uint32_t type, EmfRecordBytes& r, EmfPlaybackDevice& dc, Buffers& buffers)
{
    auto& points = buffers.points;
    auto& counts = buffers.counts;
    // A single polygon or polyline is handed over as one figure of all its points, so the device
    // takes the same form as a poly-poly record. The span points into counts, so it is valid only
    // until counts changes.
    const auto oneFigure = [&] {
        counts.assign(1, std::uint32_t(points.size()));
        return std::span<const std::uint32_t>(counts);
    };
    switch (type) {
    case RecordPolyBezier:
    case RecordPolyBezier16:
        ReadPoints(r, type == RecordPolyBezier16, points);
        dc.PolyBezier(points);
        break;
    case RecordPolygon:
    case RecordPolygon16:
        ReadPoints(r, type == RecordPolygon16, points);
        dc.Polygons(points, oneFigure());
        break;
    case RecordPolyline:
    case RecordPolyline16:
        ReadPoints(r, type == RecordPolyline16, points);
        dc.Polylines(points, oneFigure());
        break;
    case RecordPolyBezierTo:
    case RecordPolyBezierTo16:
        ReadPoints(r, type == RecordPolyBezierTo16, points);
        dc.PolyBezierTo(points);
        break;
    case RecordPolylineTo:
    case RecordPolylineTo16:
        ReadPoints(r, type == RecordPolylineTo16, points);
        dc.PolylineTo(points);
        break;
    case RecordPolyPolyline:
    case RecordPolyPolyline16:
        ReadPolyPoints(r, type == RecordPolyPolyline16, counts, points);
        dc.Polylines(points, counts);
        break;
    case RecordPolyPolygon:
    case RecordPolyPolygon16:
        ReadPolyPoints(r, type == RecordPolyPolygon16, counts, points);
        dc.Polygons(points, counts);
        break;
    // These records carry no bounds, so their fields start right after the prefix where Play left
    // the reader.
    case RecordSetWindowExtEx: dc.SetWindowExt(ReadPoint32(r)); break;
    case RecordSetWindowOrgEx: dc.SetWindowOrg(ReadPoint32(r)); break;
    case RecordSetViewportExtEx: dc.SetViewportExt(ReadPoint32(r)); break;
    case RecordSetViewportOrgEx: dc.SetViewportOrg(ReadPoint32(r)); break;
    case RecordScaleViewportExtEx:
    case RecordScaleWindowExtEx: {
        // The four values are read in file order: x numerator, x denominator, y numerator, y
        // denominator.
        const std::int32_t xNum = r.I32();
        const std::int32_t xDenom = r.I32();
        const std::int32_t yNum = r.I32();
        const std::int32_t yDenom = r.I32();
        if (type == RecordScaleWindowExtEx)
            dc.ScaleWindowExt(xNum, xDenom, yNum, yDenom);
        else
            dc.ScaleViewportExt(xNum, xDenom, yNum, yDenom);
        break;
    }
    case RecordSetMapMode: dc.SetMapMode(r.U32()); break;
    case RecordSetPolyFillMode: dc.SetPolyFillMode(r.U32()); break;
    case RecordMoveToEx: dc.MoveTo(ReadPoint32(r)); break;
    case RecordLineTo: dc.LineTo(ReadPoint32(r)); break;
    case RecordSaveDC: dc.SaveDC(); break;
    case RecordRestoreDC: dc.RestoreDC(r.I32()); break;
    case RecordSetWorldTransform: dc.SetWorldTransform(ReadTransform(r)); break;
    case RecordModifyWorldTransform: {
        const QTransform transform = ReadTransform(r);
        // The mode follows the transform's 24 bytes, so it must be read after ReadTransform.
        dc.ModifyWorldTransform(transform, r.U32());
        break;
    }
    case RecordSelectObject: dc.SelectObject(r.U32()); break;
    case RecordDeleteObject: dc.DeleteObject(r.U32()); break;
    case RecordCreatePen: {
        const std::uint32_t index = r.U32();
        const std::uint32_t style = r.U32();
        const std::int32_t width = r.I32();
        r.I32(); // the height of the width point is unused
        const std::uint32_t color = r.U32();
        // A width of 0 is passed as not geometric.
        dc.CreatePen(index, style, width, width != 0, color);
        break;
    }
    case RecordExtCreatePen: {
        const std::uint32_t index = r.U32();
        // The style sits at offset 28, after the prefix, the index and four 32-bit fields.
        r.Seek(kRecordPrefix + 4 + 16); // past the pattern bitmap's offsets and sizes
        const std::uint32_t style = r.U32();
        const std::uint32_t width = r.U32();
        r.U32(); // brush style
        const std::uint32_t color = r.U32();
        dc.CreatePen(index, style, width, (style & kPenGeometric) != 0, color);
        break;
    }
    case RecordCreateBrushIndirect: {
        const std::uint32_t index = r.U32();
        const std::uint32_t style = r.U32();
        dc.CreateBrush(index, style, r.U32());
        break;
    }
    case RecordBeginPath: dc.BeginPath(); break;
    case RecordEndPath: dc.EndPath(); break;
    case RecordAbortPath: dc.AbortPath(); break;
    case RecordCloseFigure: dc.CloseFigure(); break;
    case RecordFillPath: dc.FillPath(); break;
    case RecordStrokePath: dc.StrokePath(); break;
    case RecordStrokeAndFillPath: dc.StrokeAndFillPath(); break;
    // Records of any other type are skipped, and the loop in Play goes on with the next one.
    default: break; // draws nothing we show
    }
}

EmfDrawing Play(std::span<const std::byte> file)
{
    std::size_t offset = 0;
    std::optional<EmfPlaybackDevice> dc;
    EmfDrawing drawing;
    Buffers buffers;
    for (;;) {
        // offset never passes the file's size, because each record's size is checked against the
        // bytes left. The subtraction therefore cannot wrap.
        if (file.size() - offset < kRecordPrefix)
            throw EmfFormatError("file ends before its end-of-file record");
        EmfRecordBytes prefix(file.subspan(offset, kRecordPrefix));
        const std::uint32_t type = prefix.U32();
        const std::uint32_t size = prefix.U32();
        // Comparing with the bytes left, rather than adding size to offset, keeps a huge size from
        // overflowing the check.
        if (size < kRecordPrefix || size > file.size() - offset)
            throw EmfFormatError("record size below its prefix or past the file's end");
        EmfRecordBytes record(file.subspan(offset, size));
        // PlayRecord reads its fields from just after the prefix.
        record.Seek(kRecordPrefix);
        offset += size;

        // The device exists only once the header is read, so its absence marks the first record.
        if (!dc) {
            if (type != RecordHeader)
                throw EmfFormatError("not an enhanced metafile");
            const Header header = ReadHeader(record);
            drawing.frame = header.frame;
            drawing.ink = header.ink;
            dc.emplace(header.pixelsPerMillimetre);
        } else if (type == RecordEof) {
            // Any bytes after the end-of-file record are never read.
            drawing.shapes = dc->TakeShapes();
            return drawing;
        } else {
            PlayRecord(type, record, *dc, buffers);
        }
    }
}

} // namespace

// Only format errors become a failed result; any other exception passes to the caller.
EmfReadResult ReadEmf(std::span<const std::byte> file)
{
    try {
        // A success carries an empty error text, which CImage keeps as its error text.
        return {Play(file), {}};
    } catch (const EmfFormatError& error) {
        return {std::nullopt, error.what()};
    }
}
