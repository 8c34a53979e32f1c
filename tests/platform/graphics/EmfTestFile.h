#pragma once
// Builds small metafiles record by record, for tests. The reference device
// has 10 pixels per millimetre, and the frame starts at the origin, so a
// logical unit in the default mapping is one frame pixel.
#include <QPointF>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace emf {
enum : std::uint32_t {
    PolyBezier = 2, Polygon = 3, Polyline = 4, PolyBezierTo = 5, PolylineTo = 6,
    PolyPolyline = 7, PolyPolygon = 8, SetWindowExtEx = 9, SetWindowOrgEx = 10,
    SetViewportExtEx = 11, SetViewportOrgEx = 12, Eof = 14, SetMapMode = 17,
    SetPolyFillMode = 19, MoveToEx = 27, ScaleWindowExtEx = 32, SaveDC = 33,
    RestoreDC = 34, SetWorldTransform = 35, ModifyWorldTransform = 36,
    SelectObject = 37, CreatePen = 38, CreateBrushIndirect = 39, DeleteObject = 40,
    LineTo = 54, BeginPath = 59, EndPath = 60, CloseFigure = 61, FillPath = 62,
    StrokeAndFillPath = 63, StrokePath = 64, Comment = 70, PolyBezier16 = 85,
    Polygon16 = 86, Polyline16 = 87, PolyBezierTo16 = 88, PolylineTo16 = 89,
    PolyPolyline16 = 90, PolyPolygon16 = 91, ExtCreatePen = 95,
};
constexpr std::int32_t kStockNullBrush = std::int32_t(0x80000005u);
constexpr std::int32_t kStockNullPen = std::int32_t(0x80000008u);
} // namespace emf

class EmfTestFile {
public:
    // A picture of width x height frame pixels.
    EmfTestFile(int width, int height)
    {
        Add(1, {0, 0, width - 1, height - 1,             // bounds, device pixels
                0, 0, width * 10, height * 10,           // frame, hundredths of a millimetre
                0x464D4520, 0x10000, 0, 0, 0, 0, 0, 0,   // signature ... palette entries
                1000, 1000, 100, 100});                  // device pixels and millimetres
    }

    EmfTestFile& Add(std::uint32_t type, std::initializer_list<std::int32_t> fields)
    {
        return Add(type, std::vector<std::int32_t>(fields));
    }

    EmfTestFile& Add(std::uint32_t type, const std::vector<std::int32_t>& fields)
    {
        Put(type);
        Put(std::uint32_t(8 + 4 * fields.size()));
        for (const std::int32_t field : fields)
            Put(std::uint32_t(field));
        return *this;
    }

    // A transform record: SetWorldTransform, or ModifyWorldTransform with mode.
    EmfTestFile& Transform(std::uint32_t type, std::initializer_list<float> m, int mode = 0)
    {
        Put(type);
        Put(std::uint32_t(type == emf::ModifyWorldTransform ? 36 : 32));
        for (const float value : m) {
            std::uint32_t bits;
            std::memcpy(&bits, &value, 4);
            Put(bits);
        }
        if (type == emf::ModifyWorldTransform)
            Put(std::uint32_t(mode));
        return *this;
    }

    // A poly record (bounds, count, points); the 16-bit types pack the points.
    EmfTestFile& Poly(std::uint32_t type, std::initializer_list<QPointF> points)
    {
        const bool shortForm = type >= emf::PolyBezier16;
        std::vector<std::int32_t> fields{0, 0, -1, -1, std::int32_t(points.size())};
        AddPoints(fields, points, shortForm);
        return Add(type, fields);
    }

    // A poly-polygon record, one list of points per figure.
    EmfTestFile& PolyPoly(std::uint32_t type, std::initializer_list<std::initializer_list<QPointF>> figures)
    {
        const bool shortForm = type >= emf::PolyBezier16;
        std::vector<std::int32_t> fields{0, 0, -1, -1, std::int32_t(figures.size()), 0};
        for (const auto& figure : figures) {
            fields.push_back(std::int32_t(figure.size()));
            fields[5] += std::int32_t(figure.size());
        }
        for (const auto& figure : figures)
            AddPoints(fields, figure, shortForm);
        return Add(type, fields);
    }

    // A path of straight sides, filled with the selected brush.
    EmfTestFile& FilledPath(std::initializer_list<QPointF> corners)
    {
        Add(emf::BeginPath, {});
        bool first = true;
        for (const QPointF& corner : corners) {
            Add(first ? emf::MoveToEx : emf::LineTo, {int(corner.x()), int(corner.y())});
            first = false;
        }
        return Add(emf::CloseFigure, {}).Add(emf::EndPath, {}).Add(emf::FillPath, {0, 0, -1, -1});
    }

    EmfTestFile& SolidBrush(int index, std::uint32_t rgb)
    {
        return Add(emf::CreateBrushIndirect, {index, 0, int(ColorRef(rgb)), 0}).Add(emf::SelectObject, {index});
    }

    // The whole file, ended by an end-of-file record, with the header's byte
    // and record counts filled in.
    std::vector<std::byte> Bytes() const
    {
        EmfTestFile copy = *this;
        copy.Add(emf::Eof, {0, 0, 20});
        copy.Patch(48, std::uint32_t(copy.m_bytes.size()));
        return copy.m_bytes;
    }

    static std::uint32_t ColorRef(std::uint32_t rgb)
    {
        return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    }

private:
    static void AddPoints(std::vector<std::int32_t>& fields, std::initializer_list<QPointF> points, bool shortForm)
    {
        for (const QPointF& p : points) {
            if (shortForm)
                fields.push_back(std::int32_t((std::uint32_t(std::uint16_t(std::int16_t(p.y()))) << 16) |
                                              std::uint16_t(std::int16_t(p.x()))));
            else
                fields.insert(fields.end(), {std::int32_t(p.x()), std::int32_t(p.y())});
        }
    }

    void Put(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(std::byte((value >> (8 * i)) & 0xFF));
    }

    void Patch(std::size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[offset + i] = std::byte((value >> (8 * i)) & 0xFF);
    }

    std::vector<std::byte> m_bytes;
};
