// The exports of a full page: the page and selection PNG at the default
// quality against Qt's own PNG writer on the same picture, with peak memory
// and the files' sizes, and the page's picture in colours written by the
// page export's PNG writer and by Qt's; the SVG and EMF exports of 2,000 words; the page PNG
// also with a progress callback. Files go to the folder in KV_BENCH_DIR (default
// /tmp); peak memory is the process's resident high-water mark, reset before
// each run.
#include "engine/GlyphMetricsTable.h"
#include "export/EmfExport.h"
#include "export/ExportSize.h"
#include "export/PicturePlan.h"
#include "export/PngBandWriter.h"
#include "export/PngExport.h"
#include "export/SvgExport.h"
#include "glyphs/GlyphCatalogue.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QColor>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const GlyphCatalogue& Catalogue()
{
    static const GlyphCatalogue* catalogue = [] {
        auto* c = new GlyphCatalogue;
        const std::filesystem::path folder = KV_METAFILES_DIR;
        c->Load(folder.parent_path());
        return c;
    }();
    return *catalogue;
}

std::string OutputPath(const char* name)
{
    const char* dir = std::getenv("KV_BENCH_DIR");
    return std::string(dir ? dir : "/tmp") + "/" + name;
}

// 2,000 words of three letters in rows over a 1400 by 800 page, all
// selected; two small corner letters make the page's bounds exactly the page.
struct Page {
    CArray<Word*, Word*> words;
    Page()
    {
        int n = 0;
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 50; ++column, ++n) {
                auto* word = new Word;
                for (int i = 0; i < 3; ++i) {
                    auto* letter = new Letters;
                    letter->m_glyph = 1 + (n * 3 + i) % 1700;
                    letter->m_size = 0.04f;
                    letter->m_metrics = GetGlyphMetrics(letter->m_glyph, 0.04f);
                    letter->m_x = 20.0f + column * 26.0f + i * 7.0f;
                    letter->m_y = 20.0f + row * 19.0f;
                    letter->m_selected = true;
                    word->m_letters.Add(letter);
                }
                words.Add(word);
            }
        for (const float corner : {0.0f, 1.0f}) {
            auto* word = new Word;
            auto* letter = new Letters;
            letter->m_glyph = 1793;
            letter->m_metrics = {10, 10};
            letter->m_x = corner * 1390;
            letter->m_y = corner * 790;
            word->m_letters.Add(letter);
            words.Add(word);
        }
    }
    ~Page() { DestroyWords(words); }
};

const Page& ThePage()
{
    static const Page* page = new Page;
    return *page;
}

long PeakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Sets the high-water mark back to the current resident size.
void ResetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The picture's size, the peak memory and the size of the file at path,
// which is then removed.
void ReportPicture(benchmark::State& state, long baseKiB, const PicturePlan& plan, const std::string& path)
{
    const double imageMiB = 4.0 * plan.pixelWidth * plan.pixelHeight / (1024.0 * 1024.0);
    state.counters["width"] = plan.pixelWidth;
    state.counters["height"] = plan.pixelHeight;
    state.counters["image_MiB"] = imageMiB;
    state.counters["peak_extra_MiB"] = (PeakResidentKiB() - baseKiB) / 1024.0;
    std::error_code error;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path, error));
    std::remove(path.c_str());
}

// With a progress callback that keeps the last report, as a window's does
// between its updates.
void BM_Png(benchmark::State& state, ExportScope scope, ExportScale scale, const char* name, bool reported)
{
    const std::string path = OutputPath(name);
    const PicturePlan plan = *PlanPicture(ThePage().words, scope, Catalogue(), kDefaultExportQuality, scale);
    std::int64_t lastDone = 0;
    const ExportProgress progress = [&lastDone](std::int64_t done, std::int64_t) { lastDone = done; };
    ResetPeakResident();
    const long base = PeakResidentKiB();
    for (auto _ : state) {
        const ExportResult result = ExportPng(ThePage().words, scope, Catalogue(), kDefaultExportQuality, path,
                                              reported ? progress : ExportProgress());
        if (!result.Succeeded())
            state.SkipWithError(result.failure.c_str());
    }
    ReportPicture(state, base, plan, path);
}

// The page's picture drawn whole into one image, as Qt would draw it.
QImage DrawnPage(const PicturePlan& plan)
{
    QImage image(plan.pixelWidth, plan.pixelHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const ExportedGlyph& glyph : plan.glyphs) {
        const ExportRect r = PlaceInPicture(glyph, plan.bounds, plan.size);
        if (const CImage* picture = Catalogue().GlyphImage(glyph.glyph))
            picture->Draw(painter, QRectF(r.x, r.y, r.width, r.height));
    }
    return image;
}

const PicturePlan& PagePlan()
{
    static const PicturePlan plan =
        *PlanPicture(ThePage().words, ExportScope::Page, Catalogue(), kDefaultExportQuality, kPagePngScale);
    return plan;
}

// The same picture drawn whole into one image and saved by Qt's PNG writer.
void BM_PagePngQtWriter(benchmark::State& state)
{
    const std::string path = OutputPath("kv-bench-page-qt.png");
    ResetPeakResident();
    const long base = PeakResidentKiB();
    for (auto _ : state) {
        if (!DrawnPage(PagePlan()).save(QString::fromStdString(path), "PNG"))
            state.SkipWithError("Qt could not write the PNG");
    }
    ReportPicture(state, base, PagePlan(), path);
}

// The page's lines of text in three inks, black, red and blue by turns: a
// picture of colour and alpha. Drawn once; the rows below time its
// compression alone.
const QImage& ColourPage()
{
    static const QImage* page = [] {
        auto* image = new QImage(DrawnPage(PagePlan()));
        const QColor inks[] = {Qt::black, QColor(200, 0, 0), QColor(0, 0, 160)};
        constexpr int kLines = 40;
        QPainter painter(image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        for (int line = 0; line < kLines; ++line) {
            const int top = image->height() * line / kLines;
            const int bottom = image->height() * (line + 1) / kLines;
            painter.fillRect(0, top, image->width(), bottom - top, inks[line % 3]);
        }
        return image;
    }();
    return *page;
}

// The colour page written in bands as the page export writes its pictures.
void BM_ColourPagePng(benchmark::State& state)
{
    const std::string path = OutputPath("kv-bench-colour-page.png");
    const QImage& page = ColourPage();
    ResetPeakResident();
    const long base = PeakResidentKiB();
    for (auto _ : state) {
        FileReplacement file(path);
        WriteBandedPng(file, page.width(), page.height(), PngBandRows(page.width(), page.height()),
                       [&page](QImage& band, int top) {
                           for (int y = 0; y < band.height(); ++y)
                               std::memcpy(band.scanLine(y), page.constScanLine(top + y),
                                           static_cast<std::size_t>(band.bytesPerLine()));
                       });
        file.Commit();
    }
    ReportPicture(state, base, PagePlan(), path);
}

// The colour page saved by Qt's PNG writer.
void BM_ColourPagePngQtWriter(benchmark::State& state)
{
    const std::string path = OutputPath("kv-bench-colour-page-qt.png");
    const QImage& page = ColourPage();
    ResetPeakResident();
    const long base = PeakResidentKiB();
    for (auto _ : state) {
        if (!page.save(QString::fromStdString(path), "PNG"))
            state.SkipWithError("Qt could not write the PNG");
    }
    ReportPicture(state, base, PagePlan(), path);
}

void BM_PageSvg(benchmark::State& state)
{
    const std::string path = OutputPath("kv-bench-page.svg");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportSvg(ThePage().words, ExportScope::Page, Catalogue(), 1400, 800, path));
    state.counters["words"] = ThePage().words.GetSize();
    std::remove(path.c_str());
}

void BM_PageEmf(benchmark::State& state)
{
    const std::string path = OutputPath("kv-bench-page.emf");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ExportEmf(ThePage().words, ExportScope::Page, Catalogue(), kDefaultExportQuality, path));
    state.counters["words"] = ThePage().words.GetSize();
    std::remove(path.c_str());
}

BENCHMARK_CAPTURE(BM_Png, Page, ExportScope::Page, kPagePngScale, "kv-bench-page.png", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Png, PageReported, ExportScope::Page, kPagePngScale, "kv-bench-page.png", true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Png, Selection, ExportScope::Selection, kSelectionPngScale, "kv-bench-selection.png", false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(BM_PagePngQtWriter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ColourPagePng)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ColourPagePngQtWriter)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_PageSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageEmf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Catalogue();
    ThePage();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
