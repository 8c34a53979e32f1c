#pragma once
// The device context a metafile's records play on: mapping mode, window and
// viewport, world transform, object table, saved states, current position and
// the path being recorded. Like GDI it converts every point to reference-device
// pixels when its record arrives, so a later change of transform moves nothing
// drawn or recorded before it.
#include "platform/graphics/EmfDrawing.h"

#include <QColor>
#include <QPointF>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

class EmfPlaybackDevice {
public:
    // pixelsPerMillimetre: the reference device's resolution, which the metric
    // and English mapping modes are defined by.
    explicit EmfPlaybackDevice(QPointF pixelsPerMillimetre);

    void SetMapMode(std::uint32_t mode);
    void SetWindowExt(QPointF extent);
    void SetWindowOrg(QPointF origin);
    void SetViewportExt(QPointF extent);
    void SetViewportOrg(QPointF origin);
    void ScaleWindowExt(std::int32_t xNum, std::int32_t xDenom, std::int32_t yNum, std::int32_t yDenom);
    void ScaleViewportExt(std::int32_t xNum, std::int32_t xDenom, std::int32_t yNum, std::int32_t yDenom);
    void SetWorldTransform(const QTransform& transform);
    void ModifyWorldTransform(const QTransform& transform, std::uint32_t mode);
    void SetPolyFillMode(std::uint32_t mode);
    void SaveDC();
    void RestoreDC(std::int32_t relative);

    // width is in logical units; geometric pens scale with the transform,
    // cosmetic ones are one device pixel wide.
    void CreatePen(std::uint32_t index, std::uint32_t style, double width, bool geometric, std::uint32_t colorRef);
    void CreateBrush(std::uint32_t index, std::uint32_t style, std::uint32_t colorRef);
    void SelectObject(std::uint32_t index);
    void DeleteObject(std::uint32_t index);

    // Drawing, in logical coordinates. Inside a path bracket these add
    // figures to the path; outside it they paint at once with the selected
    // pen (and, for polygons, brush). counts splits points into figures.
    void MoveTo(QPointF point);
    void LineTo(QPointF point);
    void PolylineTo(std::span<const QPointF> points);
    void PolyBezierTo(std::span<const QPointF> points);
    void Polylines(std::span<const QPointF> points, std::span<const std::uint32_t> counts);
    void PolyBezier(std::span<const QPointF> points);
    void Polygons(std::span<const QPointF> points, std::span<const std::uint32_t> counts);

    void BeginPath();
    void EndPath();
    void AbortPath();
    void CloseFigure();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();

    std::vector<EmfShape> TakeShapes() { return std::move(m_shapes); }

private:
    struct Pen {
        std::uint32_t style = 0;
        double width = 0; // logical units
        bool geometric = false;
        QColor color;
    };
    struct Brush {
        bool hollow = false;
        QColor color;
    };
    // What SaveDC saves and RestoreDC brings back.
    struct State {
        std::uint32_t mapMode = 1;
        QPointF windowOrg{0, 0};
        QPointF windowExt{1, 1};
        QPointF viewportOrg{0, 0};
        QPointF viewportExt{1, 1};
        QTransform world;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        Pen pen;
        Brush brush;
        QPointF position; // device pixels
    };

    void UpdateTransform();
    QPointF ToDevice(QPointF logical) const;
    // The figures of a poly-poly record in device coordinates; the caller has
    // checked that counts add up to points.size().
    QPainterPath Figures(std::span<const QPointF> points, std::span<const std::uint32_t> counts,
                         bool closed) const;
    void StartFigureIfNeeded();
    // Segments from the current position: into the open path bracket, or
    // else drawn at once as a figure of their own; `elements` is how many
    // path elements addSegments adds.
    void ContinueFigure(std::size_t elements, const std::function<void(QPainterPath&)>& addSegments);
    // Adds to the open path, or paints path at once outside a bracket.
    void Emit(const QPainterPath& figures, bool fill, bool stroke);
    void Paint(QPainterPath path, bool fill, bool stroke);
    EmfStroke DeviceStroke() const;

    QPointF m_pixelsPerMillimetre;
    State m_state;
    std::vector<State> m_saved;
    QTransform m_toDevice;
    std::unordered_map<std::uint32_t, std::variant<Pen, Brush>> m_objects;

    QPainterPath m_path;
    bool m_inPathBracket = false;
    bool m_pathReady = false;  // ended and not yet filled or stroked
    bool m_figureOpen = false; // the path's last figure takes further segments

    std::vector<EmfShape> m_shapes;
};
