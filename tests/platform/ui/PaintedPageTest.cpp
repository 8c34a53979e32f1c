// NOT-XOR figures over the painted page: the exact pixel operation, the dot
// pattern, figures reaching past the page, and a view's repaint dropping
// them.
#include "QtTestApplication.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CView.h"
#include "platform/ui/PaintedPage.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

namespace {

// A page of noise, so that no pixel value is special.
PaintedPage NoisePage(int width, int height)
{
    PaintedPage page;
    page.Image() = QImage(width, height, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.Image().setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFFu));
    return page;
}

// The pixels that differ between two images of one size.
std::vector<QPoint> Changed(const QImage& before, const QImage& after)
{
    std::vector<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.emplace_back(x, y);
    return changed;
}

} // namespace

// Drawing any figure twice gives back the page to the bit, and every pixel
// the first drawing changed lies inside the rectangle it reported.
TEST(PaintedPageTest, TwiceRestoresThePage)
{
    struct Figure {
        CRect rect;
        bool line;
    };
    const Figure figures[] = {
        {{10, 10, 50, 40}, false},               // inside
        {{50, 40, 10, 10}, false},               // dragged up-left
        {{-20, -30, 30, 25}, false},             // over the top-left corner
        {{60, 50, 200, 300}, false},             // past the bottom-right corner
        {{INT_MIN / 2, 5, INT_MAX / 2, 6}, false}, // far larger than the page
        {{7, 7, 7, 30}, false},                  // no width
        {{0, 20, 80, 20}, true},                 // line across
        {{70, 0, -40, 0}, true},                 // line right to left, past the edge
        {{0, -3, 50, -3}, true},                 // line above the page
    };
    for (const bool dotted : {false, true}) {
        for (const Figure& figure : figures) {
            PaintedPage page = NoisePage(80, 60);
            const QImage before = page.Image().copy();
            const QRect reported =
                figure.line ? page.NotXorHorizontalLine(figure.rect.top, figure.rect.left, figure.rect.right, Qt::red,
                                                        dotted)
                            : page.NotXorRect(figure.rect, Qt::red, dotted);
            const std::vector<QPoint> changed = Changed(before, page.Image());
            for (const QPoint& point : changed)
                EXPECT_TRUE(reported.contains(point)) << point.x() << "," << point.y();
            if (figure.line)
                page.NotXorHorizontalLine(figure.rect.top, figure.rect.left, figure.rect.right, Qt::red, dotted);
            else
                page.NotXorRect(figure.rect, Qt::red, dotted);
            EXPECT_EQ(page.Image(), before) << "figure " << (&figure - figures) << (dotted ? " dotted" : " solid");
        }
    }
}

// dst := ~(pen ^ dst) on each channel: a red pen shows red on white and
// cyan on black.
TEST(PaintedPageTest, NotXorOfThePen)
{
    PaintedPage page;
    page.Image() = QImage(4, 2, QImage::Format_RGB32);
    page.Image().fill(Qt::white);
    page.Image().setPixel(2, 0, qRgb(0, 0, 0));
    page.NotXorHorizontalLine(0, 0, 4, Qt::red, false);
    EXPECT_EQ(page.Image().pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(page.Image().pixelColor(2, 0), QColor(0, 255, 255));
    EXPECT_EQ(page.Image().pixelColor(3, 0), QColor(255, 0, 0));
    EXPECT_EQ(page.Image().pixelColor(0, 1), QColor(Qt::white));
}

// The outline walks (left, top) → (right, top) → (right, bottom) →
// (left, bottom) → back, each segment without its end point, and the dots
// go on around the corners: a 4 × 3 rectangle has 14 path pixels, 7 dots.
TEST(PaintedPageTest, DotsContinueAroundCorners)
{
    PaintedPage page;
    page.Image() = QImage(8, 8, QImage::Format_RGB32);
    page.Image().fill(Qt::white);
    const QImage before = page.Image().copy();
    page.NotXorRect({1, 1, 5, 4}, Qt::black, true);
    const std::vector<QPoint> expected = {{1, 1}, {3, 1}, {5, 1}, {5, 3}, {4, 4}, {2, 4}, {1, 3}};
    std::vector<QPoint> changed = Changed(before, page.Image());
    auto order = [](QPoint a, QPoint b) { return std::pair{a.y(), a.x()} < std::pair{b.y(), b.x()}; };
    std::vector<QPoint> sorted = expected;
    std::sort(sorted.begin(), sorted.end(), order);
    std::sort(changed.begin(), changed.end(), order);
    EXPECT_EQ(changed, sorted);

    page.Image().fill(Qt::white);
    page.NotXorRect({1, 1, 5, 4}, Qt::black, false);
    EXPECT_EQ(Changed(before, page.Image()).size(), 14u) << "solid: every path pixel once, corners not twice";
}

namespace {

// A view whose page is a grey fill; it counts its paints.
class GreyView : public CView {
public:
    int m_paints = 0;

protected:
    void OnDraw(CDC* pDC) override
    {
        ++m_paints;
        pDC->Painter().fillRect(viewport()->rect(), QColor(100, 120, 140));
    }
};

} // namespace

// A figure stays on the shown page until the page is drawn again; a repaint
// draws the page without it, and drawing a figure never repaints the page.
TEST(PaintedPageTest, RepaintDropsFigures)
{
    TestApplication();
    GreyView view;
    view.resize(200, 150);
    view.show();
    view.UpdateWindow();
    const QImage clean = view.PaintedImage().copy();
    ASSERT_EQ(view.m_paints, 1);

    view.DrawNotXorRect({20, 20, 120, 90}, Qt::red, true);
    view.UpdateWindow();
    EXPECT_EQ(view.m_paints, 1) << "a figure is drawn over the kept page";
    EXPECT_NE(view.PaintedImage(), clean);

    view.Invalidate();
    view.UpdateWindow();
    EXPECT_EQ(view.m_paints, 2);
    EXPECT_EQ(view.PaintedImage(), clean) << "the repaint dropped the figure";
}

// Before the first paint there is no page: a figure changes nothing and
// reports nothing to show.
TEST(PaintedPageTest, NoPageYet)
{
    PaintedPage page;
    EXPECT_TRUE(page.NotXorRect({10, 10, 50, 40}, Qt::red, true).isEmpty());
    EXPECT_TRUE(page.NotXorHorizontalLine(5, 0, 100, Qt::blue, false).isEmpty());
    EXPECT_TRUE(page.Image().isNull());
}
