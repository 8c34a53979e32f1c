#include "ViewFixture.h"

#include "platform/core/SaturatingPixel.h"

#include <climits>
#include <cmath>

// Factor 2, scroll (100, 40), a click at (50, 60): (150 × 1400 / 2800,
// 100 × 800 / 1600) in truncating integers.
TEST_F(ViewTest, RightPressSetsTheContextPointByTheIntegerRule)
{
    CMyView& view = NewView();
    view.ZoomIn(nullptr, 2.0f);
    view.horizontalScrollBar()->setValue(100);
    view.verticalScrollBar()->setValue(40);
    ASSERT_EQ(view.GetScrollPosition(), (CPoint{100, 40}));
    view.OnRButtonDown(0, {50, 60});
    EXPECT_EQ(view.m_contextPoint.x, 75.0f);
    EXPECT_EQ(view.m_contextPoint.y, 50.0f);
}

// The integer rule back to client pixels at the highest factor, scrolled to
// the top left: Z × document / E truncating, as far as it holds a pixel.
TEST_F(ViewTest, DocToClientTruncatedWorksPastThirtyTwoBits)
{
    CMyView& view = NewView();
    view.ZoomIn(nullptr, CZoomView::FactorBounds({1400, 800}).high / view.GetZoomFactor());
    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    ASSERT_EQ(view.GetScrollPosition(), (CPoint{0, 0}));
    const CSize zoomed = view.GetZoomedSize();
    const auto rule = [](long long document, long long z, long long e) { return static_cast<int>(document * z / e); };
    const struct {
        CPoint document;
        CPoint client;
    } cases[] = {
        {{700, 300}, {rule(700, zoomed.cx, 1400), rule(300, zoomed.cy, 800)}},
        {{0, -5000}, {0, rule(-5000, zoomed.cy, 800)}}, // a deleted guide
        {{-3, 100400}, {rule(-3, zoomed.cx, 1400), rule(100400, zoomed.cy, 800)}}, // 32-bit product overflows
        {{INT32_MAX, INT32_MIN}, {kPixelLimit, -kPixelLimit}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.DocToClientTruncated(c.document), c.client) << c.document.x << ", " << c.document.y;
}

// A page smaller than the client area is centred; the scroll position is
// minus the offset, and both conversions agree with it.
TEST_F(ViewTest, CentredAxisHasANegativeScrollPosition)
{
    CMyView& view = NewView();
    view.SetDocumentExtent({200, 100});
    const CRect area = view.GetClientRect();
    const CPoint offset{(area.Width() - 200) / 2, (area.Height() - 100) / 2};
    ASSERT_GT(offset.x, 0);
    EXPECT_EQ(view.GetScrollPosition(), (CPoint{-offset.x, -offset.y}));
    EXPECT_EQ(view.DocToClient(0, 0), QPointF(offset.x, offset.y));
    CPoint point = offset;
    view.DeviceToDoc(point);
    EXPECT_EQ(point, (CPoint{0, 0}));
    EXPECT_EQ(view.ClientToDocTruncated(offset), (CPoint{0, 0}));
    const QImage& image = Paint(view);
    EXPECT_EQ(image.pixelColor(offset.x, offset.y), QColor(230, 230, 230)) << "the grid starts at the page's corner";
}

TEST_F(ViewTest, ZoomOutStopsAtOne)
{
    CMyView& view = NewView();
    EXPECT_FALSE(view.ZoomOut(nullptr, 1.25f));
    EXPECT_EQ(view.GetZoomFactor(), 1.0f);
    view.ZoomIn(nullptr, 1.25f);
    EXPECT_TRUE(view.ZoomOut(nullptr, 1.25f));
    EXPECT_EQ(view.GetZoomFactor(), 1.0f);
    EXPECT_EQ(view.GetZoomedSize(), (CSize{1400, 800}));
    EXPECT_FALSE(view.ZoomOut(nullptr, 1.25f));
}

TEST_F(ViewTest, ZoomToRectBands)
{
    CMyView& view = NewView();
    view.ZoomToRect({100, 100, 105, 103}); // under 10 pixels both ways
    EXPECT_EQ(view.GetZoomFactor(), 1.25f);
    EXPECT_EQ(view.GetZoomedSize(), (CSize{1750, 1000}));

    view.ZoomToRect({200, 100, 400, 300}); // down-right
    const float downRight = view.GetZoomFactor();
    const CRect area = view.GetClientRect();
    const float width = static_cast<float>(area.Width() + 1), height = static_cast<float>(area.Height() + 1);
    EXPECT_EQ(downRight, std::min(width / 200.0f, height / 200.0f));
    const CPoint scroll = view.GetScrollPosition();
    view.ZoomToRect({400, 300, 200, 100}); // the same band dragged up-left
    EXPECT_EQ(view.GetZoomFactor(), downRight);
    EXPECT_EQ(view.GetScrollPosition(), scroll);

    view.ZoomToRect({300, 100, 300, 150}); // no width: fitted by height
    EXPECT_EQ(view.GetZoomFactor(), height / 50.0f);
}

// The factor stays where every conversion is defined: Ctrl+wheel held for
// long, a band far larger than the page, an empty client area.
TEST_F(ViewTest, FactorIsBounded)
{
    CMyView& view = NewView();
    const CZoomView::Bounds bounds = CZoomView::FactorBounds({1400, 800});
    for (int notch = 0; notch < 2000; ++notch)
        view.OnMouseWheel(MK_CONTROL, 120, {10, 10});
    EXPECT_EQ(view.GetZoomFactor(), bounds.high);
    const CSize zoomed = view.GetZoomedSize();
    EXPECT_LE(static_cast<long long>(zoomed.cx + 700) * 1400, INT32_MAX);
    EXPECT_LE(5000LL * zoomed.cy, INT32_MAX);
    const CRect area = view.GetClientRect();
    const CPoint far = view.ClientToDocTruncated({area.right - 1, area.bottom - 1});
    EXPECT_GE(far.x, 0);
    EXPECT_LE(far.x, 1400);

    view.ZoomToRect({-1000000000, -1000000000, 1000000000, 1000000000});
    EXPECT_EQ(view.GetZoomFactor(), bounds.low);
    EXPECT_GE(view.GetZoomedSize().cy, 1);

    view.resize(0, 0);
    EXPECT_TRUE(view.ZoomToFit());
    EXPECT_GE(view.GetZoomedSize().cx, 1);
}

// The anchor is taken at the first notch after Ctrl goes down and kept;
// auto-repeated Ctrl presses and releases leave it alone.
TEST_F(ViewTest, WheelAnchorStaysAcrossNotches)
{
    CMyView& view = NewView();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::sendEvent(&view, &press);
    EXPECT_TRUE(view.m_wheelAnchorPending);
    const QPoint global = view.viewport()->mapToGlobal(QPoint(350, 250));
    view.OnMouseWheel(MK_CONTROL, 120, {global.x(), global.y()});
    const CPoint anchor = view.m_wheelAnchor;
    EXPECT_EQ(anchor, (CPoint{350, 250})) << "factor 1, page at the top left";
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QCoreApplication::sendEvent(&view, &repeatRelease);
    QCoreApplication::sendEvent(&view, &repeatPress);
    EXPECT_TRUE(view.m_ctrlDown);
    EXPECT_FALSE(view.m_wheelAnchorPending);
    const QPoint elsewhere = view.viewport()->mapToGlobal(QPoint(10, 10));
    view.OnMouseWheel(MK_CONTROL, 120, {elsewhere.x(), elsewhere.y()});
    EXPECT_EQ(view.m_wheelAnchor, anchor);

    // A small delta zooms by its sign; zero does nothing.
    const float factor = view.GetZoomFactor();
    view.OnMouseWheel(MK_CONTROL, 2, {0, 0});
    EXPECT_GT(view.GetZoomFactor(), factor);
    const float larger = view.GetZoomFactor();
    view.OnMouseWheel(MK_CONTROL, 0, {0, 0});
    EXPECT_EQ(view.GetZoomFactor(), larger);
    view.OnMouseWheel(MK_CONTROL, -2, {0, 0});
    EXPECT_LT(view.GetZoomFactor(), larger);
}

// Drawing the band twice leaves every pixel of the page as it was.
TEST_F(ViewTest, RubberBandDrawnTwiceRestoresThePage)
{
    CMyView& view = NewView();
    AddLetter(view, 1, 300, 200, 80, 80);
    const QImage before = Paint(view).copy();
    CDC dc;
    view.ZoomIn(nullptr, 1.0f);
    const QImage painted = Paint(view).copy();
    view.m_rubberBand = {250, 150, 420, 330};
    view.DrawRubberBand(&dc, view.m_rubberBand);
    EXPECT_NE(view.PaintedImage(), painted);
    view.DrawRubberBand(&dc, view.m_rubberBand);
    EXPECT_EQ(view.PaintedImage(), painted);
    EXPECT_EQ(before, painted);
}
