#pragma once
// Writes an enhanced metafile of filled paths: header, solid brushes, path
// records with 32-bit points, fills and the end-of-file record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct EmfPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Inclusive rectangle, as metafile records store it.
struct EmfRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// A path of figures: each figure starts with MoveTo and may end with Close.
class EmfPath {
public:
    void MoveTo(EmfPoint p);
    void LineTo(EmfPoint p);
    void CubicTo(EmfPoint control1, EmfPoint control2, EmfPoint end);
    void Close();

    bool Empty() const { return m_commands.empty(); }

private:
    friend class EmfWriter;
    enum class Command : std::uint8_t { Move, Line, Cubic, Close };
    std::vector<Command> m_commands;
    std::vector<EmfPoint> m_points; // 1 per Move/Line, 3 per Cubic, 0 per Close
};

// Usage: Begin, then any number of SetBrushColor and FillPath, then End or
// EndToFile. Begin starts a new file and drops anything not yet ended. Without
// a Begin, SetBrushColor and FillPath do nothing, End gives no bytes and
// EndToFile fails.
//
// The reference device has kDeviceUnitsPerMillimeter pixels per millimetre,
// so one logical unit is 0.01 mm and a frame equal to the bounds shows the
// picture at its logical size.
class EmfWriter {
public:
    static constexpr std::int32_t kDeviceUnitsPerMillimeter = 100;

    // bounds: the drawing's extent in logical units; frame: the picture's
    // extent in 0.01 mm; description: the application's name recorded in
    // the header (with an empty picture name), or none when empty.
    // pointsPerUnit: the points given to FillPath are in 1/pointsPerUnit of a
    // logical unit, so outlines keep that precision; the file then maps
    // pointsPerUnit window units to one viewport unit (an anisotropic
    // mapping mode), and bounds and frame stay whole units.
    void Begin(const EmfRect& bounds, const EmfRect& frame, std::u16string_view description = {},
               int pointsPerUnit = 1);
    void SetBrushColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // Fills the path with the current brush (black when none was set) by the
    // non-zero winding rule, with no outline.
    void FillPath(const EmfPath& path);
    // The whole file. The writer is then empty until the next Begin.
    std::vector<std::byte> End();
    // Writes the whole file to path through a temporary file in the same
    // folder, so an existing file is replaced whole or not at all.
    bool EndToFile(const std::string& path);

private:
    void Record(std::uint32_t type, std::initializer_list<std::uint32_t> fields);
    void PointsRecord(std::uint32_t type, const EmfPoint* points, std::size_t count);
    void Put32(std::uint32_t value);
    void PutRect(const EmfRect& r);
    void PatchRecordSize(std::size_t start);
    // A box of points in whole logical units, widened to hold them.
    EmfRect InUnits(const EmfRect& pointBox) const;

    std::vector<std::byte> m_bytes;
    int m_pointsPerUnit = 1;
    std::uint32_t m_records = 0;
    bool m_hasBrush = false;
};
