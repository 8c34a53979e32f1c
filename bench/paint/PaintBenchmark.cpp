// The canvas's paint, on Qt's offscreen platform in the real program: a
// full repaint of a 1400 by 800 page holding 2,000 composed words at zoom
// factors 1 and 4, and one drag step (a NOT-XOR rectangle erased and drawn
// again over the painted page, then the page copied to the window). Beside
// them, as peers: Qt drawing the same glyph outlines straight onto a page of
// the same size without the view's cache, and a bare copy of the page.
// Reported with each repaint: the glyph cache's bytes and its peak.
#include "compose/LongPersianText.h"

#include "app/MyApp.h"
#include "engine/GlyphMetricsTable.h"
#include "frame/MainFrame.h"
#include "platform/ui/CDC.h"
#include "view/MyView.h"
#include "view/PageGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr int kPageWords = 2000;
constexpr CSize kPage{1400, 800};

// The words of a long composed text, each moved whole (letters and marks)
// into a cell of a 50 × 40 grid over the page, so that all 2,000 lie on it.
void TileOnThePage(CMyView& view)
{
    int cell = 0;
    for (Word* word : view.m_words) {
        float left = 1e9f, top = 1e9f;
        for (const Letters* letter : word->m_letters)
            if (!letter->m_deleted && letter->m_glyph != GlyphIdNone) {
                left = std::min(left, letter->m_x);
                top = std::min(top, letter->m_y);
            }
        if (left == 1e9f)
            continue;
        const float dx = 8.0f + static_cast<float>(cell % 50) * 27.5f - left;
        const float dy = 8.0f + static_cast<float>(cell / 50) * 19.5f - top;
        for (Letters* letter : word->m_letters) {
            letter->m_x += dx;
            letter->m_y += dy;
            letter->m_markX += dx;
            letter->m_markY += dy;
        }
        ++cell;
    }
}

int VisibleWords(const CMyView& view)
{
    int words = 0;
    for (const Word* word : view.m_words)
        words += std::any_of(word->m_letters.begin(), word->m_letters.end(),
                             [](const Letters* l) { return !l->m_deleted && l->m_glyph != GlyphIdNone; });
    return words;
}

// The program started once, in a settings folder of its own, with the glyph
// folder as its current folder, and one document window whose view shows
// the page in a 1400 by 800 client area.
struct Canvas {
    QTemporaryDir settings;
    CMyApp app;
    CMyView* view = nullptr;

    Canvas()
    {
        qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
        QDir::setCurrent(QFileInfo(QStringLiteral(KV_METAFILES_DIR)).absolutePath());
        app.InitInstance();
        app.OnFileNew();
        CFrameWnd* frame = AfxGetMainWnd()->GetActiveFrame();
        view = dynamic_cast<CMyView*>(frame->GetActiveView());
        app.m_pMainWnd->GetWindow()->resize(1600, 1100);
        app.m_pMainWnd->GetWindow()->show();
        // Exposes the window, so that a repaint reaches the screen.
        QCoreApplication::processEvents();
        view->m_firstPaintCountdown = 0;
        for (int typed = kPageWords / 2; VisibleWords(*view) < kPageWords; typed += 50) {
            DestroyWords(view->m_words);
            view->m_contextPoint = {1300.0f, 100.0f};
            view->ComposeText(CString(LongPersianText(typed)));
        }
        while (VisibleWords(*view) > kPageWords) {
            const int last = view->m_words.GetSize() - 1;
            delete view->m_words[last];
            view->m_words.RemoveAt(last);
        }
        TileOnThePage(*view);
    }

    // The zoom factor, centred on the page, with the client area kept at
    // 1400 by 800 whatever scroll bars show.
    void ShowAt(float factor)
    {
        view->SetDocumentExtent(kPage);
        view->ZoomIn(nullptr, factor / view->GetZoomFactor());
        view->CenterOnDocPoint({kPage.cx / 2, kPage.cy / 2});
        for (int settle = 0; settle < 2; ++settle)
            view->resize(kPage.cx + view->width() - view->viewport()->width(),
                         kPage.cy + view->height() - view->viewport()->height());
    }
};

Canvas& TheCanvas()
{
    static Canvas* canvas = new Canvas;
    return *canvas;
}

void SetCounters(benchmark::State& state, const CMyView& view)
{
    int letters = 0, marks = 0;
    for (const Word* word : view.m_words)
        for (const Letters* letter : word->m_letters) {
            letters += !letter->m_deleted;
            marks += !letter->m_deleted && letter->m_hasMark;
        }
    state.counters["words"] = VisibleWords(view);
    state.counters["letters"] = letters;
    state.counters["marks"] = marks;
    state.counters["client_w"] = view.GetClientRect().Width();
    state.counters["client_h"] = view.GetClientRect().Height();
    state.counters["cache_MiB"] = static_cast<double>(view.GlyphCache().Bytes()) / (1 << 20);
    state.counters["cache_peak_MiB"] = static_cast<double>(view.GlyphCache().PeakBytes()) / (1 << 20);
}

// Invalidate and paint now: the whole page drawn again, as every paint
// after an edit does.
void BM_FullRepaint(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    canvas.ShowAt(static_cast<float>(state.range(0)));
    for (auto _ : state) {
        canvas.view->Invalidate();
        canvas.view->UpdateWindow();
        benchmark::DoNotOptimize(canvas.view->PaintedImage().constBits());
    }
    SetCounters(state, *canvas.view);
}
BENCHMARK(BM_FullRepaint)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// A wheel notch and the repaint after it: the factor grows by 1.04 from 1
// to 4, so most glyphs need drawing at their new size; the cache keeps
// what it can within its budget. The jump back to factor 1 is not timed.
void BM_RepaintAfterWheelNotch(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    CMyView& view = *canvas.view;
    canvas.ShowAt(1.0f);
    const CPoint middle{kPage.cx / 2, kPage.cy / 2};
    for (auto _ : state) {
        if (view.GetZoomFactor() > 4.0f) {
            state.PauseTiming();
            canvas.ShowAt(1.0f);
            state.ResumeTiming();
        }
        view.ZoomIn(&middle, 1.04f);
        view.Invalidate();
        view.UpdateWindow();
        benchmark::DoNotOptimize(view.PaintedImage().constBits());
    }
    SetCounters(state, view);
}
BENCHMARK(BM_RepaintAfterWheelNotch)->Unit(benchmark::kMillisecond);

// Peer: the view's grid, then the same glyphs and marks drawn by Qt from
// their outlines onto a white page at the same factor, with no cache; boxes
// outside the client area are skipped, as the view does.
void BM_UncachedQtPaint(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    canvas.ShowAt(static_cast<float>(state.range(0)));
    CMyView& view = *canvas.view;
    const GlyphCatalogue& catalogue = GetMainFrame()->GetGlyphCatalogue();
    const float factor = view.GetZoomFactor();
    const CPoint scroll = view.GetScrollPosition();
    const QRectF visible(scroll.x / factor, scroll.y / factor, kPage.cx / factor, kPage.cy / factor);
    QImage page(kPage.cx, kPage.cy, QImage::Format_RGB32);
    auto draw = [&](QPainter& painter, int glyph, float x, float y, float width, float height) {
        const QRectF box(x, y, width, height);
        if (const CImage* image = catalogue.GlyphImage(glyph); image && box.intersects(visible))
            image->Draw(painter, box);
    };
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter painter(&page);
        // The view's mapping, as it prepares a context to paint.
        CDC dc(painter);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt(view.GetDocumentExtent());
        dc.SetViewportExt(view.GetZoomedSize());
        dc.SetViewportOrg({-scroll.x, -scroll.y});
        DrawPageGrid(dc, view.GetDocumentExtent());
        for (const Word* word : view.m_words)
            for (const Letters* letter : word->m_letters) {
                if (letter->m_deleted)
                    continue;
                draw(painter, letter->m_glyph, letter->m_x, letter->m_y, letter->m_metrics.width,
                     letter->m_metrics.height);
                if (letter->m_hasMark && !letter->m_markHidden && !letter->m_markDeleted) {
                    const GlyphMetrics mark = GetGlyphMetrics(letter->m_markGlyph, letter->m_markSize);
                    draw(painter, letter->m_markGlyph, letter->m_markX, letter->m_markY, mark.width, mark.height);
                }
            }
        painter.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    SetCounters(state, view);
}
BENCHMARK(BM_UncachedQtPaint)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// One step of a selection drag: the old outline erased, the new one drawn
// a pixel further, and the whole client area copied from the painted page
// to the window, synchronously. paints_per_step shows that the copy ran.
void BM_DragStep(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    canvas.ShowAt(1.0f);
    CMyView& view = *canvas.view;
    view.Invalidate();
    view.UpdateWindow();
    CRect outline{300, 200, 700, 500};
    view.DrawNotXorRect(outline, Qt::red, true);
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        view.DrawNotXorRect(outline, Qt::red, true);
        const int step = outline.left < 900 ? 1 : -600;
        outline = {outline.left + step, outline.top, outline.right + step, outline.bottom};
        view.DrawNotXorRect(outline, Qt::red, true);
        view.viewport()->repaint();
    }
    view.viewport()->removeEventFilter(&counter);
    view.DrawNotXorRect(outline, Qt::red, true);
    const auto steps = std::max<benchmark::IterationCount>(1, state.iterations());
    state.counters["paints_per_step"] = static_cast<double>(counter.paints) / static_cast<double>(steps);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// Peer: a bare copy of the painted page's pixels.
void BM_PageCopy(benchmark::State& state)
{
    Canvas& canvas = TheCanvas();
    canvas.ShowAt(1.0f);
    canvas.view->UpdateWindow();
    const QImage& page = canvas.view->PaintedImage();
    for (auto _ : state) {
        QImage copy = page.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_PageCopy)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
