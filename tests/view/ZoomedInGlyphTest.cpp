// A glyph far larger than the window, as a large letter becomes at a high
// zoom: the part of its ink that crosses the window is drawn.
#include "ViewFixture.h"

namespace {

// A client pixel deep inside the ink: its whole 7 × 7 neighbourhood is dark.
std::optional<QPoint> DeepInk(const QImage& image)
{
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            bool dark = true;
            for (int dy = -3; dy <= 3 && dark; ++dy)
                for (int dx = -3; dx <= 3 && dark; ++dx)
                    dark = image.pixelColor(x + dx, y + dy).lightness() < 128;
            if (dark)
                return QPoint(x, y);
        }
    return std::nullopt;
}

} // namespace

TEST_F(ViewTest, HugeGlyphIsDrawnWhereItCrossesTheWindow)
{
    CMyView& view = NewView();
    view.ComposeText(CString::FromUtf8("ب"));
    ASSERT_EQ(view.m_words.GetSize(), 1);
    // The letter grown to size 0.3, as the resize handles make it.
    Letters& letter = *view.m_words[0]->m_letters[0];
    constexpr float kSize = 0.3f;
    letter.m_metrics = GetGlyphMetrics(letter.m_glyph, kSize);
    letter.m_size = kSize;
    letter.m_x = 500.0f;
    letter.m_y = 200.0f;
    view.CenterOnDocPoint({600, 300});
    const std::optional<QPoint> inked = DeepInk(Paint(view));
    ASSERT_TRUE(inked) << "the letter is drawn at factor 1";
    const CPoint anchor = view.ClientToDocTruncated({inked->x(), inked->y()});

    // Each factor makes the glyph's picture larger than the last; the highest
    // is the highest the page allows.
    for (const float factor : {20.0f, 100.0f, CZoomView::FactorBounds(view.GetDocumentExtent()).high}) {
        view.ZoomIn(nullptr, factor / view.GetZoomFactor());
        view.CenterOnDocPoint(anchor);
        const QImage& image = Paint(view);
        const QPointF centre = view.DocToClient(static_cast<float>(anchor.x), static_cast<float>(anchor.y));
        const QRect around(static_cast<int>(centre.x()) - 2, static_cast<int>(centre.y()) - 2, 5, 5);
        ASSERT_TRUE(image.rect().contains(around)) << factor;
        EXPECT_TRUE(Ink(image, around)) << "the ink under the window's centre at factor " << factor;
        EXPECT_LE(view.GlyphCache().PeakBytes(), 48u << 20) << factor;
    }
}
