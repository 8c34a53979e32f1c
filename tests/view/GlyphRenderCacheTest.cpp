// The cache of drawn glyph pictures: one drawing per glyph and size, the
// least recently used dropped first, and never more than its budget held.
#include "view/GlyphRenderCache.h"

#include "platform/graphics/CImage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const CImage& Dot()
{
    static const CImage image(std::filesystem::path(KV_METAFILES_DIR) / "z_dot_01.emf");
    return image;
}

constexpr std::size_t kSmall = 10 * 10 * 4; // bytes of a 10 × 10 picture

} // namespace

TEST(GlyphRenderCacheTest, DrawsOncePerGlyphAndSize)
{
    ASSERT_EQ(Dot().GetLastStatus(), ImageStatus::Ok);
    GlyphRenderCache cache;
    const QImage& first = cache.Rendered(1793, Dot(), 10, 10);
    const qint64 key = first.cacheKey();
    EXPECT_EQ(first.size(), QSize(10, 10));
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0) << "transparent around the glyph";
    EXPECT_GT(qAlpha(first.pixel(5, 5)), 128) << "the dot's middle is inked";
    EXPECT_EQ(cache.Rendered(1793, Dot(), 10, 10).cacheKey(), key) << "drawn once";
    EXPECT_NE(cache.Rendered(1793, Dot(), 11, 10).cacheKey(), key);
    EXPECT_NE(cache.Rendered(1792, Dot(), 10, 10).cacheKey(), key) << "another glyph of the same size";
    EXPECT_EQ(cache.Rendered(1793, Dot(), 0, -3).size(), QSize(1, 1)) << "at least one pixel";
}

TEST(GlyphRenderCacheTest, DropsTheLeastRecentlyUsedPastItsBudget)
{
    GlyphRenderCache cache(3 * kSmall);
    const qint64 a = cache.Rendered(1, Dot(), 10, 10).cacheKey();
    const qint64 b = cache.Rendered(2, Dot(), 10, 10).cacheKey();
    cache.Rendered(3, Dot(), 10, 10);
    EXPECT_EQ(cache.Rendered(1, Dot(), 10, 10).cacheKey(), a); // 1 is now the most recent
    cache.Rendered(4, Dot(), 10, 10);
    EXPECT_EQ(cache.Bytes(), 3 * kSmall);
    EXPECT_EQ(cache.PeakBytes(), 3 * kSmall);
    EXPECT_EQ(cache.Rendered(1, Dot(), 10, 10).cacheKey(), a) << "kept";
    EXPECT_NE(cache.Rendered(2, Dot(), 10, 10).cacheKey(), b) << "dropped, drawn again";
    EXPECT_LE(cache.PeakBytes(), 3 * kSmall);
}

// A picture larger than the whole budget is still drawn and kept alone.
TEST(GlyphRenderCacheTest, OversizedPictureStaysAlone)
{
    GlyphRenderCache cache(3 * kSmall);
    cache.Rendered(1, Dot(), 10, 10);
    const QImage& large = cache.Rendered(2, Dot(), 40, 40);
    EXPECT_EQ(large.size(), QSize(40, 40));
    EXPECT_EQ(cache.Bytes(), 40u * 40u * 4u);
    cache.Rendered(3, Dot(), 10, 10);
    EXPECT_EQ(cache.Bytes(), kSmall) << "the large one goes first";
}
