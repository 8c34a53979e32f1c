/*
 * Builds an enhanced metafile in memory that fills paths with solid colours. Begin clears the
 * buffer and writes the header with zeroed totals, then the fill-mode and, when needed, mapping
 * records; SetBrushColor and FillPath append records; End adds the end-of-file record, patches the
 * totals into the header and hands the bytes over. While the buffer is empty, before Begin or
 * after End, the appending calls do nothing. EmfPath keeps commands and points in parallel lists:
 * Move and Line take one point, Cubic three, Close none.
 */
#include "platform/graphics/EmfWriter.h"

#include "platform/graphics/EmfRecordTypes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr std::uint32_t kVersion = 0x00010000;
// The fixed fields add up to 108 bytes: 88 for the base header, 12 for the pixel-format and OpenGL
// fields and 8 for the size in micrometres.
constexpr std::uint32_t kHeaderSize = 108;       // with both header extensions
constexpr std::uint32_t kWinding = 2;
constexpr std::uint32_t kAnisotropic = 8;  // MM_ANISOTROPIC
constexpr std::uint32_t kSolidBrush = 0;
constexpr std::uint32_t kBrushHandle = 1;        // handle 0 is the metafile itself

// Offsets of the header fields patched by End.
constexpr std::size_t kHeaderBytesOffset = 48;
// The type and size take bytes 0 to 7, the two rectangles 8 to 39, the signature and version 40 to
// 47, so the totals start at 48.
constexpr std::size_t kHeaderRecordsOffset = 52;
constexpr std::size_t kHeaderHandlesOffset = 56;

// A reference device of A4 size.
constexpr std::int32_t kDeviceMillimeters[2] = {210, 297};

} // namespace

void EmfPath::MoveTo(EmfPoint p)
{
    m_commands.push_back(Command::Move);
    m_points.push_back(p);
}

void EmfPath::LineTo(EmfPoint p)
{
    m_commands.push_back(Command::Line);
    m_points.push_back(p);
}

void EmfPath::CubicTo(EmfPoint control1, EmfPoint control2, EmfPoint end)
{
    m_commands.push_back(Command::Cubic);
    m_points.insert(m_points.end(), {control1, control2, end});
}

void EmfPath::Close()
{
    m_commands.push_back(Command::Close);
}

void EmfWriter::Put32(std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

void EmfWriter::PutRect(const EmfRect& r)
{
    for (std::int32_t v : {r.left, r.top, r.right, r.bottom})
        Put32(static_cast<std::uint32_t>(v));
}

void EmfWriter::PatchRecordSize(std::size_t start)
{
    // The size field sits 4 bytes into the record, after its type, and counts from the type to the
    // current end.
    const auto size = static_cast<std::uint32_t>(m_bytes.size() - start);
    for (int i = 0; i < 4; ++i)
        m_bytes[start + 4 + i] = static_cast<std::byte>((size >> (8 * i)) & 0xFF);
}

void EmfWriter::Record(std::uint32_t type, std::initializer_list<std::uint32_t> fields)
{
    Put32(type);
    Put32(static_cast<std::uint32_t>(8 + 4 * fields.size()));
    for (std::uint32_t f : fields)
        Put32(f);
    ++m_records;
}

EmfRect EmfWriter::InUnits(const EmfRect& pointBox) const
{
    const std::int32_t n = m_pointsPerUnit;
    // down rounds toward minus infinity and up toward plus infinity, so the box grows to cover
    // every point. Example: n 20 turns left 25 into 1 and right 41 into 3.
    auto down = [n](std::int32_t v) { return v >= 0 ? v / n : -((-v + n - 1) / n); };
    auto up = [&down](std::int32_t v) { return -down(-v); };
    return {down(pointBox.left), down(pointBox.top), up(pointBox.right), up(pointBox.bottom)};
}

void EmfWriter::Begin(const EmfRect& bounds, const EmfRect& frame, std::u16string_view description,
                      int pointsPerUnit)
{
    m_bytes.clear();
    m_records = 0;
    m_hasBrush = false;
    // Below 1 becomes 1, so InUnits never divides by zero.
    m_pointsPerUnit = std::max(pointsPerUnit, 1);
    const std::size_t start = m_bytes.size();
    Put32(RecordHeader);
    Put32(kHeaderSize);
    PutRect(bounds);
    PutRect(frame);
    Put32(EmfSignature);
    Put32(kVersion);
    Put32(0); // total bytes, patched by End
    Put32(0); // records, patched by End
    Put32(0); // handles (16 bits) and the reserved 16 bits, patched by End
    // The description is the name, a NUL, an empty picture name and its NUL;
    // its characters follow the header's fixed fields.
    const auto descriptionChars = static_cast<std::uint32_t>(description.empty() ? 0 : description.size() + 2);
    Put32(descriptionChars);
    Put32(descriptionChars ? kHeaderSize : 0);
    Put32(0); // palette entries
    // The reference device's size in device units, then in millimetres, and below in micrometres
    // (210000 by 297000).
    Put32(static_cast<std::uint32_t>(kDeviceMillimeters[0] * kDeviceUnitsPerMillimeter));
    Put32(static_cast<std::uint32_t>(kDeviceMillimeters[1] * kDeviceUnitsPerMillimeter));
    Put32(static_cast<std::uint32_t>(kDeviceMillimeters[0]));
    Put32(static_cast<std::uint32_t>(kDeviceMillimeters[1]));
    Put32(0); // no pixel format
    Put32(0);
    Put32(0); // not OpenGL
    Put32(static_cast<std::uint32_t>(kDeviceMillimeters[0] * 1000));
    Put32(static_cast<std::uint32_t>(kDeviceMillimeters[1] * 1000));
    if (descriptionChars) {
        for (char16_t c : description) {
            m_bytes.push_back(static_cast<std::byte>(c & 0xFF));
            m_bytes.push_back(static_cast<std::byte>(c >> 8));
        }
        m_bytes.insert(m_bytes.end(), 4, std::byte{0});
        while (m_bytes.size() % 4)
            m_bytes.push_back(std::byte{0});
    }
    PatchRecordSize(start);
    // The header is not written through Record, so it is counted here.
    ++m_records;
    Record(RecordSetPolyFillMode, {kWinding});
    if (m_pointsPerUnit > 1) {
        // pointsPerUnit logical units of the window make one of the viewport.
        const auto n = static_cast<std::uint32_t>(m_pointsPerUnit);
        Record(RecordSetMapMode, {kAnisotropic});
        // Example: with n 20 a logical x of 40 lands on device unit 2.
        Record(RecordSetWindowExtEx, {n, n});
        Record(RecordSetViewportExtEx, {1, 1});
    }
}

void EmfWriter::SetBrushColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    if (m_bytes.empty())
        return;
    // Only one brush handle is used: the old brush is deleted before its slot is refilled.
    if (m_hasBrush)
        Record(RecordDeleteObject, {kBrushHandle});
    // Example: red 255, green 128, blue 0 give 0x000080FF.
    const std::uint32_t colorRef = red | (green << 8) | (static_cast<std::uint32_t>(blue) << 16);
    Record(RecordCreateBrushIndirect, {kBrushHandle, kSolidBrush, colorRef, 0});
    Record(RecordSelectObject, {kBrushHandle});
    m_hasBrush = true;
}

void EmfWriter::PointsRecord(std::uint32_t type, const EmfPoint* points, std::size_t count)
{
    // Needs a count of at least 1; FillPath always passes runs of one or more commands.
    EmfRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (std::size_t i = 1; i < count; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    const std::size_t start = m_bytes.size();
    Put32(type);
    Put32(0);
    PutRect(InUnits(box));
    Put32(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        // Coordinates go out as 32-bit two's complement, so negative points survive the cast.
        Put32(static_cast<std::uint32_t>(points[i].x));
        Put32(static_cast<std::uint32_t>(points[i].y));
    }
    PatchRecordSize(start);
    ++m_records;
}

void EmfWriter::FillPath(const EmfPath& path)
{
    if (path.Empty() || m_bytes.empty())
        return;
    // A fill before any colour was chosen uses black.
    if (!m_hasBrush)
        SetBrushColor(0, 0, 0);
    EmfRect box{path.m_points[0].x, path.m_points[0].y, path.m_points[0].x, path.m_points[0].y};
    for (const EmfPoint& p : path.m_points) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    Record(RecordBeginPath, {});
    // Runs of lines and of curves each go into one record.
    std::size_t point = 0;
    const auto& commands = path.m_commands;
    // point follows the commands through m_points. Example: Move, Line, Line, Cubic, Close becomes
    // MoveToEx, a PolylineTo of 2 points, a PolyBezierTo of 3 and CloseFigure.
    for (std::size_t i = 0; i < commands.size();) {
        switch (commands[i]) {
        case EmfPath::Command::Move: {
            const EmfPoint p = path.m_points[point++];
            Record(RecordMoveToEx, {static_cast<std::uint32_t>(p.x), static_cast<std::uint32_t>(p.y)});
            ++i;
            break;
        }
        case EmfPath::Command::Close:
            Record(RecordCloseFigure, {});
            ++i;
            break;
        case EmfPath::Command::Line:
        case EmfPath::Command::Cubic: {
            const EmfPath::Command kind = commands[i];
            const std::size_t first = point;
            while (i < commands.size() && commands[i] == kind) {
                point += kind == EmfPath::Command::Line ? 1 : 3;
                ++i;
            }
            PointsRecord(kind == EmfPath::Command::Line ? RecordPolylineTo : RecordPolyBezierTo,
                         &path.m_points[first], point - first);
            break;
        }
        }
    }
    Record(RecordEndPath, {});
    const EmfRect bounds = InUnits(box);
    // FillPath carries the path's bounds, rounded out to units like every other box.
    Record(RecordFillPath, {static_cast<std::uint32_t>(bounds.left), static_cast<std::uint32_t>(bounds.top),
                          static_cast<std::uint32_t>(bounds.right), static_cast<std::uint32_t>(bounds.bottom)});
}

std::vector<std::byte> EmfWriter::End()
{
    if (m_bytes.empty())
        return {};
    if (m_hasBrush)
        Record(RecordDeleteObject, {kBrushHandle});
    // No palette: entries 0, their offset just past these fields, and the
    // record's size repeated as its last field.
    Record(RecordEof, {0, 16, 20});
    auto patch = [this](std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            m_bytes[offset + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    };
    // The byte total includes the end-of-file record, and the record count includes both header
    // and end-of-file.
    patch(kHeaderBytesOffset, static_cast<std::uint32_t>(m_bytes.size()));
    patch(kHeaderRecordsOffset, m_records);
    patch(kHeaderHandlesOffset, 2); // the metafile and one brush
    std::vector<std::byte> file;
    // Swapping leaves m_bytes empty, so later calls are ignored until the next Begin.
    file.swap(m_bytes);
    m_records = 0;
    m_hasBrush = false;
    return file;
}

bool EmfWriter::EndToFile(const std::string& path)
{
    const std::vector<std::byte> file = End();
    if (file.empty())
        return false;
    // Bytes go to a side file and are renamed onto path only after a successful flush, so path
    // never gets a partly written file from this call.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        // End has already reset the writer, so on any failure the metafile's bytes are lost.
        if (!out.flush()) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
