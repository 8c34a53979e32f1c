// The cache of drawn glyph pictures: one drawing per glyph and size, the
// least recently used dropped first, never more than its budget held, and
// the pictures a paint needs drawn ahead together.
#include "view/GlyphRenderCache.h"

#include "platform/graphics/CImage.h"
#include "platform/graphics/EmfWriter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

// A glyph whose ink stays within its box and crosses its middle.
const CImage& Plus()
{
    static const CImage image(std::filesystem::path(KV_METAFILES_DIR) / "z_add.emf");
    return image;
}

constexpr std::size_t kSmall = 10 * 10 * 4; // bytes of a 10 × 10 picture

} // namespace

TEST(GlyphRenderCacheTest, DrawsOncePerGlyphAndSize)
{
    ASSERT_EQ(Plus().GetLastStatus(), ImageStatus::Ok);
    GlyphRenderCache cache;
    const QImage& first = cache.Rendered(1793, Plus(), 10, 10).picture;
    const qint64 key = first.cacheKey();
    EXPECT_EQ(first.size(), QSize(10, 10));
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0) << "transparent around the glyph";
    EXPECT_GT(qAlpha(first.pixel(5, 5)), 128) << "the glyph's middle is inked";
    EXPECT_EQ(cache.Rendered(1793, Plus(), 10, 10).picture.cacheKey(), key) << "drawn once";
    EXPECT_NE(cache.Rendered(1793, Plus(), 11, 10).picture.cacheKey(), key);
    EXPECT_NE(cache.Rendered(1792, Plus(), 10, 10).picture.cacheKey(), key) << "another glyph of the same size";
    EXPECT_EQ(cache.Rendered(1793, Plus(), 0, -3).picture.size(), QSize(1, 1)) << "at least one pixel";
}

TEST(GlyphRenderCacheTest, DropsTheLeastRecentlyUsedPastItsBudget)
{
    GlyphRenderCache cache(3 * kSmall);
    const qint64 a = cache.Rendered(1, Plus(), 10, 10).picture.cacheKey();
    const qint64 b = cache.Rendered(2, Plus(), 10, 10).picture.cacheKey();
    cache.Rendered(3, Plus(), 10, 10);
    EXPECT_EQ(cache.Rendered(1, Plus(), 10, 10).picture.cacheKey(), a); // 1 is now the most recent
    cache.Rendered(4, Plus(), 10, 10);
    EXPECT_EQ(cache.Bytes(), 3 * kSmall);
    EXPECT_EQ(cache.PeakBytes(), 3 * kSmall);
    EXPECT_EQ(cache.Rendered(1, Plus(), 10, 10).picture.cacheKey(), a) << "kept";
    EXPECT_NE(cache.Rendered(2, Plus(), 10, 10).picture.cacheKey(), b) << "dropped, drawn again";
    EXPECT_LE(cache.PeakBytes(), 3 * kSmall);
}

// A picture larger than the whole budget is still drawn and kept alone.
TEST(GlyphRenderCacheTest, OversizedPictureStaysAlone)
{
    GlyphRenderCache cache(3 * kSmall);
    cache.Rendered(1, Plus(), 10, 10);
    const QImage& large = cache.Rendered(2, Plus(), 40, 40).picture;
    EXPECT_EQ(large.size(), QSize(40, 40));
    EXPECT_EQ(cache.Bytes(), 40u * 40u * 4u);
    cache.Rendered(3, Plus(), 10, 10);
    EXPECT_EQ(cache.Bytes(), kSmall) << "the large one goes first";
}

// A 100 × 100 frame whose ink, a bar across it, reaches half a frame above.
TEST(GlyphRenderCacheTest, InkAboveTheBoxWidensThePictureUpward)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("tall.emf")).toStdString();
    EmfPath bar;
    bar.MoveTo({40, -50});
    bar.LineTo({60, -50});
    bar.LineTo({60, 100});
    bar.LineTo({40, 100});
    bar.Close();
    EmfWriter writer;
    writer.Begin({40, -50, 59, 99}, {0, 0, 100, 100});
    writer.FillPath(bar);
    ASSERT_TRUE(writer.EndToFile(file));
    const CImage tall(file);
    ASSERT_EQ(tall.GetLastStatus(), ImageStatus::Ok);

    GlyphRenderCache cache;
    for (const int side : {20, 40}) {
        const RenderedGlyph& r = cache.Rendered(7, tall, side, side);
        EXPECT_EQ(r.picture.size(), QSize(side, side + side / 2)) << side;
        EXPECT_EQ(r.boxOrigin, QPoint(0, side / 2)) << "the box lies below the ink above it";
        EXPECT_GT(qAlpha(r.picture.pixel(side / 2, side / 4)), 128) << "ink above the box";
        EXPECT_GT(qAlpha(r.picture.pixel(side / 2, side)), 128) << "ink in the box";
        EXPECT_EQ(qAlpha(r.picture.pixel(side / 8, side / 4)), 0);
    }
}

namespace {

// The first glyph files of the glyph folder, each its own image.
const std::vector<CImage>& SomeGlyphs()
{
    static const std::vector<CImage> images = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(KV_METAFILES_DIR))
            if (entry.path().extension() == ".emf")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        files.resize(std::min<std::size_t>(files.size(), 40));
        std::vector<CImage> loaded;
        loaded.reserve(files.size());
        for (const auto& file : files)
            loaded.emplace_back(file);
        return loaded;
    }();
    return images;
}

} // namespace

// Pictures drawn ahead on worker threads are the pictures Rendered draws, and
// Rendered then finds them; each request points at its picture, also when
// several requests ask for the same one.
TEST(GlyphRenderCacheTest, RenderAheadDrawsWhatRenderedWouldAndKeepsIt)
{
    const std::vector<CImage>& glyphs = SomeGlyphs();
    ASSERT_EQ(glyphs.size(), 40u);
    std::vector<GlyphRenderCache::Request> requests;
    for (int i = 0; i < 40; ++i)
        for (const int side : {9, 31})
            requests.push_back({i, &glyphs[i], side, side * 2 / 3});
    requests.push_back(requests.front());
    GlyphRenderCache ahead;
    ahead.Rendered(0, glyphs[0], 9, 6); // already held
    ahead.RenderAhead(requests);
    GlyphRenderCache oneByOne;
    for (const GlyphRenderCache::Request& request : requests) {
        ASSERT_NE(request.rendered, nullptr);
        const RenderedGlyph& expected = oneByOne.Rendered(request.glyph, *request.image, request.width, request.height);
        EXPECT_EQ(request.rendered->picture, expected.picture) << request.glyph << " at " << request.width;
        EXPECT_EQ(request.rendered->boxOrigin, expected.boxOrigin);
        const qint64 key = request.rendered->picture.cacheKey();
        EXPECT_EQ(ahead.Rendered(request.glyph, *request.image, request.width, request.height).picture.cacheKey(), key)
            << "kept, not drawn again";
    }
    EXPECT_EQ(ahead.Bytes(), oneByOne.Bytes());
}

// Making room for the pictures drawn ahead drops only pictures the requests
// do not need; requests that need more than the budget get the pictures that
// fit, point at none, and the budget holds throughout.
TEST(GlyphRenderCacheTest, RenderAheadStaysWithinTheBudget)
{
    GlyphRenderCache cache(3 * kSmall);
    const qint64 a = cache.Rendered(1, Plus(), 10, 10).picture.cacheKey();
    const qint64 b = cache.Rendered(2, Plus(), 10, 10).picture.cacheKey();
    cache.Rendered(3, Plus(), 10, 10);
    std::vector<GlyphRenderCache::Request> requests{{1, &Plus(), 10, 10}, {4, &Plus(), 10, 10}, {5, &Plus(), 10, 10}};
    cache.RenderAhead(requests);
    for (const GlyphRenderCache::Request& request : requests)
        ASSERT_NE(request.rendered, nullptr) << request.glyph;
    EXPECT_EQ(requests[0].rendered->picture.cacheKey(), a) << "held, not drawn again";
    EXPECT_EQ(cache.PeakBytes(), 3 * kSmall);
    EXPECT_NE(cache.Rendered(2, Plus(), 10, 10).picture.cacheKey(), b) << "dropped for the new ones";

    std::vector<GlyphRenderCache::Request> tooMany;
    for (int glyph = 10; glyph < 15; ++glyph)
        tooMany.push_back({glyph, &Plus(), 10, 10});
    cache.RenderAhead(tooMany);
    for (const GlyphRenderCache::Request& request : tooMany)
        EXPECT_EQ(request.rendered, nullptr) << request.glyph;
    EXPECT_EQ(cache.Bytes(), 3 * kSmall);
    EXPECT_EQ(cache.PeakBytes(), 3 * kSmall);
}

// A glyph whose picture would take an eighth of the budget or more is not
// worth keeping.
TEST(GlyphRenderCacheTest, KeepsPicturesUnderAnEighthOfTheBudget)
{
    const GlyphRenderCache cache(8 * kSmall);
    EXPECT_TRUE(cache.Keeps(QSizeF(9.9, 10)));
    EXPECT_FALSE(cache.Keeps(QSizeF(10, 10)));
    EXPECT_FALSE(cache.Keeps(QSizeF(1e9, 1e9)));
}
