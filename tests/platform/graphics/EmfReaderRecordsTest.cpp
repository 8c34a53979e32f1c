// Each record kind the reader plays, in a file built in code, rendered on
// white and probed at a few pixels.
#include "platform/graphics/EmfReader.h"
#include "tests/platform/graphics/EmfTestFile.h"
#include "tests/platform/graphics/RenderedImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The colours are written as 0xRRGGBB; EmfTestFile::ColorRef swaps red and blue for the file's
// byte order, while the probes pass them unchanged to QColor::fromRgb.
constexpr std::uint32_t kRed = 0xD01010;
constexpr std::uint32_t kBlue = 0x1030C0;
constexpr std::uint32_t kGreen = 0x10A010;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A pixel of the 40 x 40 rendering and the colour Near must find there.
struct Probe {
    int x, y;
    std::uint32_t rgb;
};

// The name becomes the test's name through PrintTo and the INSTANTIATE_TEST_SUITE_P lambda, so it
// must be a valid gtest identifier and unique within kCases.
struct RecordCase {
    std::string name;
    std::function<void(EmfTestFile&)> records; // drawn on a 40 x 40 frame
    std::vector<Probe> probes;
};

// A filled square path from (left, top) to (right, bottom).
void Square(EmfTestFile& f, int left, int top, int right, int bottom)
{
    f.FilledPath({{double(left), double(top)}, {double(right), double(top)},
                  {double(right), double(bottom)}, {double(left), double(bottom)}});
}

// Geometric, flat ends (style 0x10200), solid unless dashes are asked for.
void Pen(EmfTestFile& f, int width, std::uint32_t rgb, bool dashed = false)
{
    // Handle 2 keeps the pen apart from the brush that SolidBrush creates as handle 1, so both
    // stay selected; after the handle come four zero bitmap offset and size fields, then style,
    // width, brush style, colour, hatch and no dash entries.
    f.Add(emf::ExtCreatePen,
          {2, 0, 0, 0, 0, 0x10200 | (dashed ? 1 : 0), width, 0, int(EmfTestFile::ColorRef(rgb)), 0, 0});
    f.Add(emf::SelectObject, {2});
}

// A circle of radius 16 about (20, 20) as four curves from its top.
constexpr std::initializer_list<QPointF> kCircleCurves = {
    {29, 4}, {36, 11}, {36, 20}, {36, 29}, {29, 36}, {20, 36},
    {11, 36}, {4, 29}, {4, 20}, {4, 11}, {11, 4}, {20, 4}};

// Poly packs the points as 16-bit pairs when bezierType is PolyBezierTo16 or above, so one helper
// covers both point widths.
void CirclePath(EmfTestFile& f, std::uint32_t bezierType)
{
    // PolyBezierTo draws from the current position, so MoveToEx first puts the figure's start at
    // the circle's top, (20, 4).
    f.SolidBrush(1, kRed).Add(emf::BeginPath, {}).Add(emf::MoveToEx, {20, 4});
    f.Poly(bezierType, kCircleCurves);
    f.Add(emf::CloseFigure, {}).Add(emf::EndPath, {}).Add(emf::FillPath, {0, 0, -1, -1});
}

// The outer square spans 4..36 and the inner 12..28, both traced in the same direction; under the
// default alternate fill the inner one is a hole, and the null pen leaves only the fill to probe.
void SquareWithHole(EmfTestFile& f, std::uint32_t type)
{
    f.SolidBrush(1, kRed).Add(emf::SelectObject, {emf::kStockNullPen});
    f.PolyPoly(type, {{{4, 4}, {36, 4}, {36, 36}, {4, 36}}, {{12, 12}, {28, 12}, {28, 28}, {12, 28}}});
}

// (20, 20) is the centre; (2, 2) and (38, 38) lie outside the square's 4..36 span.
const std::vector<Probe> kSquareProbes = {{20, 20, kRed}, {2, 2, kWhite}, {38, 38, kWhite}};
// (20, 7) is 3 pixels inside the circle's top; (5, 5) lies about 21.2 from the centre, beyond the
// radius of 16.
const std::vector<Probe> kCircleProbes = {{20, 20, kRed}, {20, 7, kRed}, {5, 5, kWhite}, {35, 35, kWhite}};
// (8, 8) and (32, 20) lie in the 8-pixel band between the two squares.
const std::vector<Probe> kHoleProbes = {{20, 20, kWhite}, {8, 8, kRed}, {32, 20, kRed}};

const RecordCase kCases[] = {
    {"PathOfLinesFilled", [](EmfTestFile& f) { f.SolidBrush(1, kRed); Square(f, 4, 4, 36, 36); }, kSquareProbes},
    {"PolyBezierToInPath", [](EmfTestFile& f) { CirclePath(f, emf::PolyBezierTo); }, kCircleProbes},
    {"PolyBezierTo16InPath", [](EmfTestFile& f) { CirclePath(f, emf::PolyBezierTo16); }, kCircleProbes},
    {"PolyBezierStartsItsOwnFigure",
     [](EmfTestFile& f) {
         f.SolidBrush(1, kRed).Add(emf::BeginPath, {});
         // Thirteen points: PolyBezier16 carries its own start (20, 4) before the four curves of
         // three, so no MoveToEx is needed, and the last point returns to the start without a
         // CloseFigure.
         f.Poly(emf::PolyBezier16, {{20, 4}, {29, 4}, {36, 11}, {36, 20}, {36, 29}, {29, 36}, {20, 36},
                                    {11, 36}, {4, 29}, {4, 20}, {4, 11}, {11, 4}, {20, 4}});
         f.Add(emf::EndPath, {}).Add(emf::FillPath, {0, 0, -1, -1});
     },
     kCircleProbes},
    {"Polygon16PaintsAtOnce",
     [](EmfTestFile& f) {
         // Outside a path, Polygon16 fills at once with the selected brush.
         f.SolidBrush(1, kRed).Add(emf::SelectObject, {emf::kStockNullPen});
         f.Poly(emf::Polygon16, {{4, 4}, {36, 4}, {36, 36}, {4, 36}});
     },
     kSquareProbes},
    {"PolygonOutlinedWithSelectedPen",
     [](EmfTestFile& f) {
         f.Add(emf::SelectObject, {emf::kStockNullBrush});
         // CreatePen fields are handle, style 0 (solid), width 4 (x, then an unused y) and colour;
         // with the null brush only the outline at x = 10 and y = 30 turns blue.
         f.Add(emf::CreatePen, {2, 0, 4, 0, int(EmfTestFile::ColorRef(kBlue))}).Add(emf::SelectObject, {2});
         f.Poly(emf::Polygon, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
     },
     {{20, 20, kWhite}, {10, 20, kBlue}, {20, 30, kBlue}, {4, 4, kWhite}}},
    {"PolyPolygonAlternateLeavesHole", [](EmfTestFile& f) { SquareWithHole(f, emf::PolyPolygon16); }, kHoleProbes},
    {"PolyPolygon32AlternateLeavesHole", [](EmfTestFile& f) { SquareWithHole(f, emf::PolyPolygon); }, kHoleProbes},
    {"PolyPolygonWindingFillsHole",
     [](EmfTestFile& f) {
         // Mode 2 is winding: both squares turn the same way, so the inner one is counted twice
         // and filled.
         f.Add(emf::SetPolyFillMode, {2});
         SquareWithHole(f, emf::PolyPolygon16);
     },
     {{20, 20, kRed}, {8, 8, kRed}}},
    {"AnisotropicWindowToViewport",
     [](EmfTestFile& f) {
         // Mode 8 (anisotropic) scales each axis on its own: x by 40/100 = 0.4, y by 20/100 = 0.2,
         // so the 100-unit square becomes a 40 x 20 band at the top.
         f.Add(emf::SetMapMode, {8}).Add(emf::SetWindowExtEx, {100, 100}).Add(emf::SetViewportExtEx, {40, 20});
         f.SolidBrush(1, kRed);
         Square(f, 0, 0, 100, 100);
     },
     {{30, 10, kRed}, {10, 30, kWhite}}},
    {"IsotropicKeepsAspect",
     [](EmfTestFile& f) {
         // Mode 7 (isotropic) uses the smaller scale, 0.2, on both axes, so the square becomes 20
         // x 20 and both (30, 10) and (10, 30) stay white.
         f.Add(emf::SetMapMode, {7}).Add(emf::SetWindowExtEx, {100, 100}).Add(emf::SetViewportExtEx, {40, 20});
         f.SolidBrush(1, kRed);
         Square(f, 0, 0, 100, 100);
     },
     {{10, 10, kRed}, {30, 10, kWhite}, {10, 30, kWhite}}},
    {"ScaleWindowExtent",
     [](EmfTestFile& f) {
         f.Add(emf::SetMapMode, {8}).Add(emf::SetWindowExtEx, {10, 10}).Add(emf::SetViewportExtEx, {40, 40});
         // The fields are x numerator, x denominator, y numerator and y denominator: the window
         // grows to 20 x 20, so the scale falls from 4 to 2 and the 10-unit square covers 0..20,
         // leaving (25, 25) white.
         f.Add(emf::ScaleWindowExtEx, {2, 1, 2, 1});
         f.SolidBrush(1, kRed);
         Square(f, 0, 0, 10, 10);
     },
     {{15, 15, kRed}, {25, 25, kWhite}}},
    {"WindowAndViewportOrigins",
     [](EmfTestFile& f) {
         // Window point (100, 100) maps to viewport point (20, 20), so the square lands at 20..36.
         f.Add(emf::SetWindowOrgEx, {100, 100}).Add(emf::SetViewportOrgEx, {20, 20});
         f.SolidBrush(1, kRed);
         Square(f, 100, 100, 116, 116);
     },
     {{28, 28, kRed}, {10, 10, kWhite}}},
    {"LoMetricTurnsYUp",
     [](EmfTestFile& f) {
         // Mode 2 counts 0.1 mm per unit with y up; at the reference device's 10 pixels per
         // millimetre a unit is one pixel, so y from -4 to -16 lands 4..16 pixels down.
         f.Add(emf::SetMapMode, {2}).SolidBrush(1, kRed);
         Square(f, 4, -4, 16, -16);
     },
     {{10, 10, kRed}, {30, 30, kWhite}}},
    {"WorldTransform",
     [](EmfTestFile& f) {
         // Points are doubled and then moved by 10: the 0..10 square covers 10..30.
         f.Transform(emf::SetWorldTransform, {2, 0, 0, 2, 10, 10}).SolidBrush(1, kRed);
         Square(f, 0, 0, 10, 10);
     },
     {{20, 20, kRed}, {5, 5, kWhite}, {35, 35, kWhite}}},
    {"ModifyWorldTransformLeftMultiplies",
     [](EmfTestFile& f) {
         f.Transform(emf::SetWorldTransform, {1, 0, 0, 1, 10, 10});
         // The last field, 2, is the mode that ModifyWorldTransform's 36-byte record appends.
         f.Transform(emf::ModifyWorldTransform, {2, 0, 0, 2, 0, 0}, 2).SolidBrush(1, kRed);
         Square(f, 0, 0, 10, 10); // scaled first, then moved: (10, 10)-(30, 30)
     },
     {{20, 20, kRed}, {5, 5, kWhite}, {35, 35, kWhite}}},
    {"ModifyWorldTransformRightMultiplies",
     [](EmfTestFile& f) {
         f.Transform(emf::SetWorldTransform, {1, 0, 0, 1, 10, 10});
         f.Transform(emf::ModifyWorldTransform, {2, 0, 0, 2, 0, 0}, 3).SolidBrush(1, kRed);
         Square(f, 0, 0, 10, 10); // moved first, then scaled: (20, 20)-(40, 40)
     },
     {{30, 30, kRed}, {15, 15, kWhite}}},
    {"RestoreDCBringsBackTheTransform",
     [](EmfTestFile& f) {
         f.Add(emf::SaveDC, {}).Transform(emf::SetWorldTransform, {1, 0, 0, 1, 20, 20});
         // RestoreDC -1 returns to the state SaveDC kept, the identity, so the square stays at
         // 0..10.
         f.Add(emf::RestoreDC, {-1}).SolidBrush(1, kRed);
         Square(f, 0, 0, 10, 10);
     },
     {{5, 5, kRed}, {25, 25, kWhite}}},
    {"RestoreDCPastTheFirstSaveIsIgnored",
     [](EmfTestFile& f) {
         // With nothing saved, the restore changes nothing and the move by (20, 20) still holds.
         f.Transform(emf::SetWorldTransform, {1, 0, 0, 1, 20, 20}).Add(emf::RestoreDC, {-1});
         f.SolidBrush(1, kRed);
         Square(f, 0, 0, 10, 10);
     },
     {{5, 5, kWhite}, {25, 25, kRed}}},
    {"GeometricPenStrokesPath",
     [](EmfTestFile& f) {
         // Width 6 covers y 17..23, so (20, 10) is outside; flat ends stop at x = 4, so (2, 20)
         // stays white.
         Pen(f, 6, kGreen);
         f.Add(emf::BeginPath, {}).Add(emf::MoveToEx, {4, 20}).Add(emf::LineTo, {36, 20});
         f.Add(emf::EndPath, {}).Add(emf::StrokePath, {0, 0, -1, -1});
     },
     {{20, 20, kGreen}, {20, 10, kWhite}, {2, 20, kWhite}}},
    {"DashedPenLeavesGaps", // dashes of four pen widths, gaps of two, from x = 4
     [](EmfTestFile& f) {
         // Width 2 gives dashes of 8 and gaps of 4: ink at 4..12, 16..24 and 28..36, gaps at
         // 12..16 and 24..28, drawn without a path.
         Pen(f, 2, kGreen, true);
         f.Add(emf::MoveToEx, {4, 20}).Add(emf::LineTo, {36, 20});
     },
     {{8, 20, kGreen}, {14, 20, kWhite}, {20, 20, kGreen}, {26, 20, kWhite}, {32, 20, kGreen}}},
    {"PenWidthScalesWithTransform",
     [](EmfTestFile& f) {
         f.Transform(emf::SetWorldTransform, {4, 0, 0, 4, 0, 0});
         Pen(f, 2, kGreen); // 8 pixels wide
         // The line maps to y = 20 from x = 4 to 36; the 8-pixel pen covers y 16..24, so (20, 17)
         // is green and (20, 12) white.
         f.Add(emf::MoveToEx, {1, 5}).Add(emf::LineTo, {9, 5});
     },
     {{20, 20, kGreen}, {20, 17, kGreen}, {20, 12, kWhite}}},
    {"StrokeAndFillPath",
     [](EmfTestFile& f) {
         f.SolidBrush(1, kRed);
         Pen(f, 4, kBlue);
         // Inside a path Polygon16 only adds a figure; StrokeAndFillPath then fills it red and
         // outlines it blue.
         f.Add(emf::BeginPath, {}).Poly(emf::Polygon16, {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
         f.Add(emf::EndPath, {}).Add(emf::StrokeAndFillPath, {0, 0, -1, -1});
     },
     {{20, 20, kRed}, {10, 20, kBlue}, {4, 4, kWhite}}},
    {"PolylineTo16FromCurrentPosition",
     [](EmfTestFile& f) {
         Pen(f, 6, kGreen);
         // The polyline starts at the current position, (4, 20), so (10, 20) is inked as well as
         // (30, 20).
         f.Add(emf::MoveToEx, {4, 20}).Poly(emf::PolylineTo16, {{20, 20}, {36, 20}});
     },
     {{10, 20, kGreen}, {30, 20, kGreen}, {20, 30, kWhite}}},
    {"Polyline16IgnoresCurrentPosition",
     [](EmfTestFile& f) {
         Pen(f, 6, kGreen);
         // Drawing from (4, 4) would have passed (10, 10), which must stay white.
         f.Add(emf::MoveToEx, {4, 4}).Poly(emf::Polyline16, {{20, 20}, {36, 20}});
     },
     {{30, 20, kGreen}, {10, 10, kWhite}}},
    {"PolyPolyline16StrokesEachFigureOpen",
     [](EmfTestFile& f) {
         Pen(f, 4, kGreen);
         // (20, 20) sits on the segment from the first figure's end (36, 10) to the second's start
         // (4, 30), so white there shows the figures are not joined.
         f.PolyPoly(emf::PolyPolyline16, {{{4, 10}, {36, 10}}, {{4, 30}, {36, 30}, {36, 20}}});
     },
     {{20, 10, kGreen}, {20, 30, kGreen}, {36, 25, kGreen}, {20, 20, kWhite}, {4, 20, kWhite}}},
    {"StockNullPenAndBrushPaintNothing",
     [](EmfTestFile& f) {
         f.Add(emf::SelectObject, {emf::kStockNullBrush}).Add(emf::SelectObject, {emf::kStockNullPen});
         f.Poly(emf::Polygon, {{4, 4}, {36, 4}, {36, 36}, {4, 36}});
     },
     {{20, 20, kWhite}, {4, 20, kWhite}}},
    {"DeletedObjectStaysSelected",
     [](EmfTestFile& f) {
         // Deleting handle 1 while it is selected must not stop the following fill from using it.
         f.SolidBrush(1, kRed).Add(emf::DeleteObject, {1});
         Square(f, 4, 4, 36, 36);
     },
     kSquareProbes},
    {"UnknownRecordsAreSkipped",
     [](EmfTestFile& f) {
         // Type 999 is no known record; the reader must step over it and the Comment record by
         // their sizes.
         f.Add(emf::Comment, {8, 0x12345678, -1}).Add(999, {1, 2, 3}).SolidBrush(1, kRed);
         Square(f, 4, 4, 36, 36);
     },
     kSquareProbes},
    {"FillWithoutEndPathIsIgnored",
     [](EmfTestFile& f) {
         f.SolidBrush(1, kRed).Add(emf::BeginPath, {}).Add(emf::MoveToEx, {4, 4}).Add(emf::LineTo, {36, 4});
         // The path is never ended, so nothing fills and (30, 10), inside the triangle, stays
         // white.
         f.Add(emf::LineTo, {36, 36}).Add(emf::FillPath, {0, 0, -1, -1});
     },
     {{30, 10, kWhite}}},
};

// gtest prints a parameter with PrintTo in failure messages, so a failing case shows its name
// rather than raw bytes.
void PrintTo(const RecordCase& recordCase, std::ostream* out)
{
    *out << recordCase.name;
}

class EmfReaderRecords : public testing::TestWithParam<RecordCase> {};

TEST_P(EmfReaderRecords, RendersAsExpected)
{
    // A 40 x 40 frame rendered at 40 x 40 pixels makes probe positions equal frame pixels; Bytes()
    // appends the end-of-file record.
    EmfTestFile file(40, 40);
    GetParam().records(file);
    const EmfReadResult result = ReadEmf(file.Bytes());
    ASSERT_TRUE(result.drawing) << result.error;

    const QImage image = Render(*result.drawing, QSize(40, 40));
    for (const Probe& probe : GetParam().probes)
        EXPECT_TRUE(Near(image.pixelColor(probe.x, probe.y), QColor::fromRgb(probe.rgb)))
            << "at (" << probe.x << ", " << probe.y << "): "
            << image.pixelColor(probe.x, probe.y).name().toStdString() << ", expected "
            << QColor::fromRgb(probe.rgb).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, EmfReaderRecords, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(EmfDrawing, FrameMapsOntoTheTarget)
{
    EmfTestFile file(40, 40);
    file.SolidBrush(1, kRed);
    Square(file, 0, 0, 20, 20); // the frame's top-left quarter
    const EmfReadResult result = ReadEmf(file.Bytes());
    ASSERT_TRUE(result.drawing) << result.error;
    // The frame of 400 x 400 hundredths of a millimetre comes back as 40 x 40 frame pixels.
    EXPECT_EQ(result.drawing->frame, QRectF(0, 0, 40, 40));

    // Twice the size, moved by (10, 20): the quarter covers (10, 20)-(50, 60).
    const QImage image = Render(*result.drawing, QSize(100, 100), QRectF(10, 20, 80, 80));
    // A wide tolerance, because the brush is kRed rather than pure red.
    EXPECT_TRUE(Near(image.pixelColor(30, 40), Qt::red, 80));
    EXPECT_TRUE(Near(image.pixelColor(48, 58), Qt::red, 80));
    EXPECT_TRUE(Near(image.pixelColor(55, 40), Qt::white));
    EXPECT_TRUE(Near(image.pixelColor(30, 65), Qt::white));
    // (55, 40) lies right of the quarter, (30, 65) below it and (5, 40) left of the target.
    EXPECT_TRUE(Near(image.pixelColor(5, 40), Qt::white));
}

TEST(EmfDrawing, ScaledUpStaysSharpAndAntiAliased)
{
    EmfTestFile file(40, 40);
    CirclePath(file, emf::PolyBezierTo);
    const EmfReadResult result = ReadEmf(file.Bytes());
    ASSERT_TRUE(result.drawing) << result.error;

    // Drawn 50 times larger, the edge is still one blended pixel wide: no
    // bitmap was enlarged.
    const QImage image = Render(*result.drawing, QSize(400, 1), QRectF(-1600.5, -1000, 2000, 2000));
    int blended = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, 0);
        // Counts pixels that are neither white nor the fill within a tolerance of 8.
        blended += !Near(c, Qt::white, 8) && !Near(c, QColor::fromRgb(kRed), 8);
    }
    EXPECT_LE(blended, 2);
    EXPECT_GE(blended, 1);
}

} // namespace
