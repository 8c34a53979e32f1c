#include "export/ExportSize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>

namespace {

struct SizeCase {
    const char* why;
    float width, height;
    int quality;
    ExportScale scale;
    float expectedWidth, expectedHeight;
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c)
{
    return out << c.why;
}

class ExportSizeRule : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ExportSizeRule, GivesTheExactSize)
{
    const SizeCase& c = GetParam();
    const ExportSize size = ComputeExportSize(c.width, c.height, c.quality, c.scale);
    // Exact: the rule's single-precision steps are fixed to the bit.
    EXPECT_EQ(size.width, c.expectedWidth);
    EXPECT_EQ(size.height, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ExportSizeRule,
    ::testing::Values(
        // Factor 30: 54000 x 18000, three divisions; the height is divided with the width.
        SizeCase{"600x200 at 1000", 600, 200, 1000, kSelectionPngScale, 13183.59375f, 4394.53125f},
        SizeCase{"600x200 at 400", 600, 200, 400, kSelectionPngScale, 11250.0f, 3750.0f},
        SizeCase{"EMF 1000x300 at 400", 1000, 300, 400, kEmfScale, 31250.0f, 9375.0f},
        SizeCase{"300x120 at 400, under the cap", 300, 120, 400, kSelectionPngScale, 9000.0f, 3600.0f},
        SizeCase{"300x120 at 1000, two divisions", 300, 120, 1000, kSelectionPngScale, 10546.875f, 4218.75f},
        SizeCase{"page 1400x800 at 400", 1400, 800, 400, kPagePngScale, 16406.25f, 9375.0f},
        SizeCase{"quality 100 is factor 4", 100, 10, 100, kEmfScale, 2000.0f, 200.0f},
        SizeCase{"quality 101 is factor 6", 100, 10, 101, kEmfScale, 3000.0f, 300.0f},
        SizeCase{"below 0 is factor 4", 100, 10, -7, kEmfScale, 2000.0f, 200.0f},
        SizeCase{"1100 is still factor 30", 100, 10, 1100, kEmfScale, 15000.0f, 1500.0f},
        SizeCase{"above 1100: document units, no multiplier", 700, 300, 1101, kEmfScale, 700.0f, 300.0f},
        SizeCase{"a side exactly at the cap is not divided", 800, 100, 400, kEmfScale, 40000.0f, 5000.0f},
        // Ten divisions leave 90949.4609 x 0.0909494683, above the cap: two more bring it within.
        SizeCase{"1e7 across: twelve divisions", 10000000, 10, 2000, kEmfScale, 35527.1328125f,
                 0.03552713617682457f}));

// Bounds whose picture ten divisions leave above the cap (letters some
// 73,000 units apart at quality 400 on the page PNG, or far beyond any page):
// the divisions go on until both sides are within the cap and stop there,
// with the sides' ratio kept; any float ends the rule.
TEST(ExportSizeRule, FarApartBoundsEndWithinTheCap)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const float largest = std::numeric_limits<float>::max();
    const struct {
        const char* why;
        float width, height;
        int quality;
        ExportScale scale;
        bool keepsRatio;
    } cases[] = {
        {"page PNG, 73,500 across at 400", 73500, 900, 400, kPagePngScale, true},
        {"page PNG, 24,500 both ways at 1000", 24500, 24500, 1000, kPagePngScale, true},
        {"page PNG, 1e7 both ways at 400", 10100000, 10100000, 400, kPagePngScale, true},
        {"selection PNG, 1e7 down at 400", 30, 10100000, 400, kSelectionPngScale, true},
        {"EMF, 1e7 both ways at 400", 10100000, 10099000, 400, kEmfScale, true},
        {"EMF above 1100, 1e9 across", 1e9f, 5, 2000, kEmfScale, true},
        {"the largest float times the factor is infinite", largest, largest, 1000, kPagePngScale, false},
        {"an infinite side", infinity, 100, 400, kEmfScale, false},
        {"both infinite, above 1100", infinity, infinity, 2000, kSelectionPngScale, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const ExportSize size = ComputeExportSize(c.width, c.height, c.quality, c.scale);
        EXPECT_LE(size.width, c.scale.cap);
        EXPECT_LE(size.height, c.scale.cap);
        // One division fewer would have left a side above the cap.
        EXPECT_GT(std::max(size.width, size.height) * 1.6f, c.scale.cap);
        if (c.keepsRatio) {
            EXPECT_NEAR(size.width / size.height, c.width / c.height, 1e-5 * (c.width / c.height));
        }
    }
    // NaN is above no cap; the other side still ends within it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_LE(ComputeExportSize(nan, 1e8f, 400, kEmfScale).height, kEmfScale.cap);
    EXPECT_LE(ComputeExportSize(1e8f, nan, 400, kEmfScale).width, kEmfScale.cap);
}

TEST(QualityStepFactor, FollowsTheStepTable)
{
    const std::pair<int, float> steps[] = {{0, 4}, {100, 4}, {101, 6}, {200, 6}, {300, 8}, {400, 10}, {500, 14},
                                           {600, 18}, {700, 22}, {800, 25}, {801, 30}, {1100, 30}};
    for (const auto& [quality, factor] : steps)
        EXPECT_EQ(QualityStepFactor(quality), factor) << quality;
    EXPECT_FALSE(QualityStepFactor(1101).has_value());
}

TEST(PlaceInPicture, MapsTheBoundsOntoThePictureEdges)
{
    const ExportBounds bounds{100, 50, 300, 150};
    const ExportSize size{1000, 500};
    const ExportRect left = PlaceInPicture({1, 100, 50, 40, 20, 0.04f}, bounds, size);
    EXPECT_EQ(left.x, 0.0f);
    EXPECT_EQ(left.y, 0.0f);
    EXPECT_EQ(left.width, 200.0f);
    EXPECT_EQ(left.height, 100.0f);
    const ExportRect right = PlaceInPicture({1, 260, 130, 40, 20, 0.04f}, bounds, size);
    EXPECT_EQ(right.x + right.width, 1000.0f);
    EXPECT_EQ(right.y + right.height, 500.0f);
}

} // namespace
