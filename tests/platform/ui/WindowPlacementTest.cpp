// A window's frame moved into the screen's available area: the least move,
// the size kept, and the near edges first when it is larger than the area.
#include "platform/ui/WindowPlacement.h"

#include <gtest/gtest.h>

TEST(WindowPlacementTest, MoveInsideMovesTheLeastAndKeepsTheSize)
{
    // An area that starts past the origin, as under a panel: x 100..1599,
    // y 40..939.
    const QRect area(100, 40, 1500, 900);
    struct Case {
        const char* what;
        QRect wanted;
        QPoint placed;
    };
    const Case cases[] = {
        {"inside", {600, 300, 570, 210}, {600, 300}},
        {"touching the far edges", {1030, 730, 570, 210}, {1030, 730}}, // right 1599, bottom 939
        {"past the right edge", {1300, 300, 570, 210}, {1030, 300}},
        {"past the bottom edge", {600, 800, 570, 210}, {600, 730}},
        {"past the bottom right corner", {1300, 800, 570, 210}, {1030, 730}},
        {"past the left and top edges", {-200, 10, 570, 210}, {100, 40}},
        {"wider than the area", {1300, 300, 1700, 210}, {100, 300}},
        {"larger than the area", {1300, 800, 1700, 1000}, {100, 40}},
        {"larger, before the area", {-900, -500, 1700, 1000}, {100, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = MoveInside(c.wanted, area);
        EXPECT_EQ(placed.topLeft(), c.placed);
        EXPECT_EQ(placed.size(), c.wanted.size());
    }
}
