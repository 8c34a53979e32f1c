/*
 * Plays metafile drawing calls on a simulated device context and collects the filled and stroked
 * shapes they produce. Each state setter edits m_state and calls UpdateTransform, which rebuilds
 * m_toDevice as the world transform followed by the window-to-viewport page mapping. Every drawing
 * call converts its points through ToDevice at once. Outside a path bracket each call becomes an
 * EmfShape through Paint. Between BeginPath and EndPath, figures collect in m_path until FillPath,
 * StrokePath or StrokeAndFillPath paint and discard it.
 */
#include "platform/graphics/EmfReaderDevice.h"

#include "platform/graphics/EmfReaderBytes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

enum MapMode : std::uint32_t {
    MapText = 1,
    MapLoMetric = 2,
    MapHiMetric = 3,
    MapLoEnglish = 4,
    MapHiEnglish = 5,
    MapTwips = 6,
    MapIsotropic = 7,
    MapAnisotropic = 8,
};

enum WorldTransformMode : std::uint32_t {
    TransformIdentity = 1,
    TransformLeftMultiply = 2,
    TransformRightMultiply = 3,
    TransformSet = 4,
};

constexpr std::uint32_t kPolyFillWinding = 2;
constexpr std::uint32_t kBrushHollow = 1;
constexpr std::uint32_t kPenStyleMask = 0xF;
constexpr std::uint32_t kPenNull = 5;
constexpr std::uint32_t kPenEndCapMask = 0xF00;
constexpr std::uint32_t kPenJoinMask = 0xF000;
constexpr std::uint32_t kStockObject = 0x80000000u;

// Past this many device pixels a coordinate or width is garbage: it would
// only overflow the rasteriser's fixed-point arithmetic.
constexpr double kMaxDeviceValue = 1e7;

// Makes room in path for `more` elements. The capacity grows by at least a
// quarter, so that a path built from many small records grows in a few
// steps, and by little more than it needs, as a glyph's paths stay loaded
// for the life of the program.
void ReserveElements(QPainterPath& path, std::size_t more)
{
    // Counted in size_t so a large `more` cannot overflow int. Example: 100 elements, capacity 100
    // and more 3 give needed 103, so 125 is reserved; capacity 0 and more 3 reserve exactly 3. A
    // need past int's range reserves nothing.
    const std::size_t needed = static_cast<std::size_t>(path.elementCount()) + more;
    const auto capacity = static_cast<std::size_t>(path.capacity());
    if (needed > capacity && needed <= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        path.reserve(static_cast<int>(
            std::min<std::size_t>(std::max(needed, capacity + capacity / 4), std::numeric_limits<int>::max())));
}

QColor ColorFromRef(std::uint32_t colorRef)
{
    // The low byte is red, the next green and the third blue; the top byte is dropped. Example:
    // 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// Logical units per millimetre of the fixed mapping modes.
double UnitsPerMillimetre(std::uint32_t mode)
{
    // Zero for every other mode; SetMapMode only asks for the five fixed modes, with isotropic
    // mapped to low-metric first. Example: twips give 1440 / 25.4, about 56.7 units per
    // millimetre.
    switch (mode) {
    case MapLoMetric: return 10.0;
    case MapHiMetric: return 100.0;
    case MapLoEnglish: return 100.0 / 25.4;
    case MapHiEnglish: return 1000.0 / 25.4;
    case MapTwips: return 1440.0 / 25.4;
    default: return 0.0;
    }
}

Qt::PenStyle QtPenStyle(std::uint32_t style)
{
    switch (style & kPenStyleMask) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 8: return Qt::DotLine; // alternate pixels
    default: return Qt::SolidLine;
    }
}

// The window extent is honoured only by the scalable modes.
bool IsScalable(std::uint32_t mode)
{
    return mode == MapIsotropic || mode == MapAnisotropic;
}

bool ScaleExtent(QPointF& extent, std::int32_t xNum, std::int32_t xDenom, std::int32_t yNum, std::int32_t yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return false;
    // The products are taken in double, so large numerators cannot overflow. Example: extent (100,
    // 200) scaled by 1/2 and 3/1 gives (50, 600). A zero numerator gives a zero extent that the
    // setters then refuse.
    extent = QPointF(extent.x() * xNum / xDenom, extent.y() * yNum / yDenom);
    return true;
}

} // namespace

EmfPlaybackDevice::EmfPlaybackDevice(QPointF pixelsPerMillimetre)
    : m_pixelsPerMillimetre(pixelsPerMillimetre)
{
    m_state.pen.color = Qt::black;
    m_state.brush.color = Qt::white;
    UpdateTransform();
}

void EmfPlaybackDevice::SetMapMode(std::uint32_t mode)
{
    if (mode < MapText || mode > MapAnisotropic)
        return;
    State& s = m_state;
    if (mode == MapText) {
        s.windowExt = s.viewportExt = QPointF(1, 1);
    } else if (mode != MapAnisotropic) {
        // The isotropic mode starts from the low-metric extents.
        const double units = UnitsPerMillimetre(mode == MapIsotropic ? MapLoMetric : mode);
        s.windowExt = QPointF(units, units);
        // Example: low-metric at 4 pixels per millimetre gives window (10, 10) and viewport (4,
        // -4), so the scales are 0.4 and -0.4 and logical y grows upward. Anisotropic keeps the
        // extents it had.
        s.viewportExt = QPointF(m_pixelsPerMillimetre.x(), -m_pixelsPerMillimetre.y());
    }
    s.mapMode = mode;
    UpdateTransform();
}

void EmfPlaybackDevice::SetWindowExt(QPointF extent)
{
    // A zero extent would divide by zero in UpdateTransform; negative extents are accepted and
    // flip the axis.
    if (!IsScalable(m_state.mapMode) || extent.x() == 0 || extent.y() == 0)
        return;
    m_state.windowExt = extent;
    UpdateTransform();
}

void EmfPlaybackDevice::SetViewportExt(QPointF extent)
{
    if (!IsScalable(m_state.mapMode) || extent.x() == 0 || extent.y() == 0)
        return;
    m_state.viewportExt = extent;
    UpdateTransform();
}

void EmfPlaybackDevice::SetWindowOrg(QPointF origin)
{
    m_state.windowOrg = origin;
    UpdateTransform();
}

void EmfPlaybackDevice::SetViewportOrg(QPointF origin)
{
    m_state.viewportOrg = origin;
    UpdateTransform();
}

void EmfPlaybackDevice::ScaleWindowExt(std::int32_t xNum, std::int32_t xDenom, std::int32_t yNum, std::int32_t yDenom)
{
    QPointF extent = m_state.windowExt;
    if (IsScalable(m_state.mapMode) && ScaleExtent(extent, xNum, xDenom, yNum, yDenom))
        SetWindowExt(extent);
}

void EmfPlaybackDevice::ScaleViewportExt(std::int32_t xNum, std::int32_t xDenom, std::int32_t yNum, std::int32_t yDenom)
{
    QPointF extent = m_state.viewportExt;
    if (IsScalable(m_state.mapMode) && ScaleExtent(extent, xNum, xDenom, yNum, yDenom))
        SetViewportExt(extent);
}

void EmfPlaybackDevice::SetWorldTransform(const QTransform& transform)
{
    m_state.world = transform;
    UpdateTransform();
}

void EmfPlaybackDevice::ModifyWorldTransform(const QTransform& transform, std::uint32_t mode)
{
    switch (mode) {
    case TransformIdentity: m_state.world.reset(); break;
    // QTransform maps row vectors, so in transform * world the record's transform acts on a point
    // first, then the old world transform.
    case TransformLeftMultiply: m_state.world = transform * m_state.world; break;
    case TransformRightMultiply: m_state.world = m_state.world * transform; break;
    case TransformSet: m_state.world = transform; break;
    default: return;
    }
    UpdateTransform();
}

void EmfPlaybackDevice::SetPolyFillMode(std::uint32_t mode)
{
    m_state.fillRule = mode == kPolyFillWinding ? Qt::WindingFill : Qt::OddEvenFill;
}

void EmfPlaybackDevice::SaveDC()
{
    // The whole State is copied, pen, brush and current position included; the object table is
    // not, so objects created or deleted after a save stay that way after a restore.
    m_saved.push_back(m_state);
}

void EmfPlaybackDevice::RestoreDC(std::int32_t relative)
{
    // Only relative restores are valid in a metafile; one reaching past the
    // first save is ignored, as GDI fails it.
    if (relative >= 0 || std::int64_t(m_saved.size()) + relative < 0)
        return;
    // Example: with 3 saves, -1 restores save 2 and keeps 2; -3 restores save 0 and empties the
    // stack; -4 fails the check above, which is done in int64 so it cannot wrap.
    const std::size_t keep = m_saved.size() - std::size_t(-std::int64_t(relative));
    m_state = m_saved[keep];
    m_saved.resize(keep);
    UpdateTransform();
}

void EmfPlaybackDevice::CreatePen(std::uint32_t index, std::uint32_t style, double width, bool geometric, std::uint32_t colorRef)
{
    if (index == 0 || (index & kStockObject))
        return; // index 0 is the metafile itself; stock objects are never created
    m_objects[index] = Pen{style, std::abs(width), geometric, ColorFromRef(colorRef)};
}

void EmfPlaybackDevice::CreateBrush(std::uint32_t index, std::uint32_t style, std::uint32_t colorRef)
{
    if (index == 0 || (index & kStockObject))
        return;
    // Hatched and pattern brushes are drawn in their colour, solid.
    m_objects[index] = Brush{style == kBrushHollow, ColorFromRef(colorRef)};
}

void EmfPlaybackDevice::SelectObject(std::uint32_t index)
{
    if (index & kStockObject) {
        // Stock indices 0 to 4 are brushes from white to black, so 2 gives grey 128; 5 is hollow,
        // 6 and 7 are white and black pens, 8 is the null pen; any other stock index is ignored.
        static constexpr int kGreys[] = {255, 192, 128, 64, 0};
        const std::uint32_t stock = index & ~kStockObject;
        if (stock <= 4)
            m_state.brush = Brush{false, QColor(kGreys[stock], kGreys[stock], kGreys[stock])};
        else if (stock == 5)
            m_state.brush = Brush{true, Qt::black};
        else if (stock == 6 || stock == 7)
            m_state.pen = Pen{0, 0, false, stock == 6 ? Qt::white : Qt::black};
        else if (stock == 8)
            m_state.pen = Pen{kPenNull, 0, false, Qt::black};
        return;
    }
    const auto found = m_objects.find(index);
    if (found == m_objects.end())
        return;
    if (const Pen* pen = std::get_if<Pen>(&found->second))
        m_state.pen = *pen;
    else
        m_state.brush = std::get<Brush>(found->second);
}

void EmfPlaybackDevice::DeleteObject(std::uint32_t index)
{
    // A selected object stays in effect: the state holds a copy.
    m_objects.erase(index);
}

void EmfPlaybackDevice::UpdateTransform()
{
    const State& s = m_state;
    // Per axis, device = viewportOrg + (logical - windowOrg) * viewportExt / windowExt. Example:
    // window origin (100, 0), scales 0.4 and -0.4, viewport origin 0: logical (110, 5) maps to (4,
    // -2).
    double sx = s.viewportExt.x() / s.windowExt.x();
    double sy = s.viewportExt.y() / s.windowExt.y();
    if (s.mapMode == MapIsotropic) {
        // Isotropic uses the smaller scale on both axes and keeps each sign, so sx 0.5 and sy -0.2
        // become 0.2 and -0.2.
        const double scale = std::min(std::abs(sx), std::abs(sy));
        sx = std::copysign(scale, sx);
        sy = std::copysign(scale, sy);
    }
    const QTransform page(sx, 0, 0, sy, s.viewportOrg.x() - s.windowOrg.x() * sx,
                          s.viewportOrg.y() - s.windowOrg.y() * sy);
    m_toDevice = s.world * page;
}

QPointF EmfPlaybackDevice::ToDevice(QPointF logical) const
{
    const QPointF device = m_toDevice.map(logical);
    // Also false for NaN, which a degenerate transform can produce.
    if (!(std::abs(device.x()) <= kMaxDeviceValue && std::abs(device.y()) <= kMaxDeviceValue))
        throw EmfFormatError("coordinate out of range");
    return device;
}

EmfStroke EmfPlaybackDevice::DeviceStroke() const
{
    const Pen& pen = m_state.pen;
    EmfStroke result;
    result.color = pen.color;
    result.style = QtPenStyle(pen.style);
    if (!pen.geometric || pen.width == 0)
        return result; // cosmetic: one pixel wide at any scale
    // The square root of the determinant is the transform's mean scale. Example: scales 0.4 and
    // -0.4 give determinant -0.16, so a 10-unit pen is 4 pixels wide.
    result.width = pen.width * std::sqrt(std::abs(m_toDevice.determinant()));
    if (!(result.width <= kMaxDeviceValue))
        throw EmfFormatError("pen width out of range");
    // End cap bits 0x100 and 0x200 choose square and flat, join bits 0x1000 and 0x2000 bevel and
    // miter; anything else is round.
    switch (pen.style & kPenEndCapMask) {
    case 0x100: result.cap = Qt::SquareCap; break;
    case 0x200: result.cap = Qt::FlatCap; break;
    default: result.cap = Qt::RoundCap; break;
    }
    switch (pen.style & kPenJoinMask) {
    case 0x1000: result.join = Qt::BevelJoin; break;
    case 0x2000: result.join = Qt::MiterJoin; break;
    default: result.join = Qt::RoundJoin; break;
    }
    return result;
}

void EmfPlaybackDevice::Paint(QPainterPath path, bool fill, bool stroke)
{
    EmfShape shape;
    if (fill && !m_state.brush.hollow)
        shape.fill = m_state.brush.color;
    if (stroke && (m_state.pen.style & kPenStyleMask) != kPenNull)
        shape.stroke = DeviceStroke();
    if (!shape.fill && !shape.stroke)
        return;
    // The fill rule is taken now, so a SetPolyFillMode between EndPath and FillPath still applies.
    path.setFillRule(m_state.fillRule);
    shape.path = std::move(path);
    m_shapes.push_back(std::move(shape));
}

void EmfPlaybackDevice::Emit(const QPainterPath& figures, bool fill, bool stroke)
{
    if (m_inPathBracket) {
        m_path.addPath(figures);
        // Whole figures end any open figure, so a following PolylineTo starts a new subpath; these
        // records never move the current position.
        m_figureOpen = false;
    } else {
        Paint(figures, fill, stroke);
    }
}

void EmfPlaybackDevice::StartFigureIfNeeded()
{
    if (!m_figureOpen) {
        m_path.moveTo(m_state.position);
        m_figureOpen = true;
    }
}

void EmfPlaybackDevice::MoveTo(QPointF point)
{
    m_state.position = ToDevice(point);
    // Ending the figure makes the next segment start a new subpath here; outside a bracket only
    // the position changes.
    if (m_inPathBracket)
        m_figureOpen = false;
}

void EmfPlaybackDevice::LineTo(QPointF point)
{
    PolylineTo(std::span<const QPointF>(&point, 1));
}

void EmfPlaybackDevice::PolylineTo(std::span<const QPointF> points)
{
    if (points.empty())
        return;
    ContinueFigure(points.size(), [&](QPainterPath& target) {
        for (const QPointF& point : points)
            target.lineTo(ToDevice(point));
    });
}

void EmfPlaybackDevice::PolyBezierTo(std::span<const QPointF> points)
{
    // so nothing is drawn and the position stays.
    if (points.empty() || points.size() % 3 != 0)
        return; // GDI refuses a curve with a partial segment
    ContinueFigure(points.size(), [&](QPainterPath& target) {
        for (std::size_t i = 0; i < points.size(); i += 3)
            target.cubicTo(ToDevice(points[i]), ToDevice(points[i + 1]), ToDevice(points[i + 2]));
    });
}

void EmfPlaybackDevice::ContinueFigure(std::size_t elements, const std::function<void(QPainterPath&)>& addSegments)
{
    QPainterPath local;
    // Outside a bracket a fresh path from the current position is stroked with the pen alone,
    // never filled.
    QPainterPath& target = m_inPathBracket ? m_path : local;
    if (m_inPathBracket)
        StartFigureIfNeeded();
    else
        local.moveTo(m_state.position);
    // In a path bracket, with room for the figure's closing line.
    ReserveElements(target, elements + (m_inPathBracket ? 1 : 0));
    addSegments(target);
    // The last end point becomes the current position, so consecutive ...To records join up.
    m_state.position = target.currentPosition();
    if (!m_inPathBracket)
        Paint(local, false, true);
}

void EmfPlaybackDevice::PolyBezier(std::span<const QPointF> points)
{
    // A start point and then three points per curve: 7 points give two curves, 6 are ignored; the
    // current position is neither used nor moved.
    if (points.empty() || points.size() % 3 != 1)
        return;
    QPainterPath figure(ToDevice(points[0]));
    ReserveElements(figure, points.size());
    for (std::size_t i = 1; i < points.size(); i += 3)
        figure.cubicTo(ToDevice(points[i]), ToDevice(points[i + 1]), ToDevice(points[i + 2]));
    Emit(figure, false, true);
}

QPainterPath EmfPlaybackDevice::Figures(std::span<const QPointF> points,
                                        std::span<const std::uint32_t> counts, bool closed) const
{
    QPainterPath figures;
    // Every point, and one closing element for each figure.
    ReserveElements(figures, points.size() + (closed ? counts.size() : 0));
    std::size_t start = 0;
    // Example: counts {3, 2} make points 0 to 2 one figure and 3 and 4 another; a zero count adds
    // nothing and is not closed.
    for (const std::uint32_t count : counts) {
        for (std::size_t i = 0; i < count; ++i) {
            const QPointF point = ToDevice(points[start + i]);
            if (i == 0)
                figures.moveTo(point);
            else
                figures.lineTo(point);
        }
        if (closed && count > 0)
            figures.closeSubpath();
        start += count;
    }
    return figures;
}

void EmfPlaybackDevice::Polylines(std::span<const QPointF> points, std::span<const std::uint32_t> counts)
{
    Emit(Figures(points, counts, false), false, true);
}

void EmfPlaybackDevice::Polygons(std::span<const QPointF> points, std::span<const std::uint32_t> counts)
{
    Emit(Figures(points, counts, true), true, true);
}

void EmfPlaybackDevice::BeginPath()
{
    // A new bracket drops any path still recorded, or ended but not yet used.
    m_path = QPainterPath();
    m_inPathBracket = true;
    m_pathReady = false;
    m_figureOpen = false;
}

void EmfPlaybackDevice::EndPath()
{
    if (!m_inPathBracket)
        return;
    m_inPathBracket = false;
    m_pathReady = true;
}

void EmfPlaybackDevice::AbortPath()
{
    m_path = QPainterPath();
    m_inPathBracket = false;
    m_pathReady = false;
}

void EmfPlaybackDevice::CloseFigure()
{
    // Closing moves the current position back to the figure's start, where the closing line ends.
    if (!m_inPathBracket || !m_figureOpen)
        return;
    m_path.closeSubpath();
    m_state.position = m_path.currentPosition();
    m_figureOpen = false;
}

void EmfPlaybackDevice::FillPath()
{
    if (m_pathReady)
        Paint(m_path, true, false);
    AbortPath();
}

void EmfPlaybackDevice::StrokePath()
{
    if (m_pathReady)
        Paint(m_path, false, true);
    AbortPath();
}

void EmfPlaybackDevice::StrokeAndFillPath()
{
    if (m_pathReady)
        Paint(m_path, true, true);
    AbortPath();
}
