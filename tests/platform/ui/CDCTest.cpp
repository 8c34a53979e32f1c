// The mapping of a device context: logical units to client pixels and back
// with the integer rounding, and a painter that draws where LPtoDP says.
#include "QtTestApplication.h"

#include "platform/ui/CDC.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>

namespace {

CDC Mapped(CSize window, CSize viewport, CPoint origin)
{
    CDC dc;
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(window);
    dc.SetViewportExt(viewport);
    dc.SetViewportOrg(origin);
    return dc;
}

} // namespace

// Past the 32-bit range a result stops at its end instead of wrapping.
TEST(CDCTest, LogicalToDeviceRoundsHalfAwayFromZero)
{
    struct Case {
        int logical, window, viewport, origin, device;
    };
    for (const Case c : {Case{75, 1400, 2800, -100, 50}, Case{1, 3, 2, 0, 1}, Case{-1, 3, 2, 0, -1},
                         Case{1, 4, 2, 0, 1}, Case{-1, 4, 2, 0, -1}, Case{3, 4, 2, 0, 2}, Case{5, 4, 2, 7, 10},
                         Case{100000, 1400, 1400 * 16, 0, 1600000},
                         Case{2000000000, 1, 2, 0, INT32_MAX}, Case{-2000000000, 1, 2, 0, INT32_MIN}}) {
        const CDC dc = Mapped({c.window, c.window}, {c.viewport, c.viewport}, {c.origin, c.origin});
        CPoint point{c.logical, c.logical};
        dc.LPtoDP(point);
        EXPECT_EQ(point, (CPoint{c.device, c.device}))
            << c.logical << " × " << c.viewport << " / " << c.window << " + " << c.origin;
    }
}

// Back from device to logical units, and text mode forgetting the extents.
TEST(CDCTest, DeviceToLogicalAndTextMode)
{
    CDC dc = Mapped({1400, 800}, {2800, 1600}, {-100, -40});
    CPoint point{50, 60};
    dc.DPtoLP(point);
    EXPECT_EQ(point, (CPoint{75, 50}));
    dc.SetWindowExt({0, 5}); // refused: would divide by zero
    EXPECT_EQ(dc.GetWindowExt(), (CSize{1400, 800}));
    dc.SetMapMode(MM_TEXT);
    point = {50, 60};
    dc.LPtoDP(point);
    EXPECT_EQ(point, (CPoint{-50, 20})) << "text mode keeps the origin, one unit per pixel";
}

// The painter's transform follows the mapping: a unit square drawn at
// logical (75, 50) at twice the size lands on the pixels LPtoDP gives.
TEST(CDCTest, PainterFollowsTheMapping)
{
    TestApplication();
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(painter);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt({1400, 800});
    dc.SetViewportExt({2800, 1600});
    dc.SetViewportOrg({-100, -40});
    dc.Painter().fillRect(QRectF(75, 50, 1, 1), Qt::black);
    painter.end();
    CPoint corner{75, 50};
    dc.LPtoDP(corner);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            const bool inside = x >= corner.x && x < corner.x + 2 && y >= corner.y && y < corner.y + 2;
            ASSERT_EQ(image.pixelColor(x, y) == QColor(Qt::black), inside) << x << "," << y;
        }
}
