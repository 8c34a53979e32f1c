// Typing a 200-word paragraph onto a page that already holds 2,000 composed
// words, in the real program drawing offscreen: from the text dialog's OK
// (the right release with the dialog answering at once) to the page painted
// again by a synchronous UpdateWindow. It includes the deselection, the
// composition, the undo snapshot of every word, the settings file written
// with the text and the repaint of every letter, all with the default
// allocator. Each iteration starts from the same page; taking the paragraph
// away again (freeing its words and snapshot) is outside the timing.
//
// Where the time goes: the same iteration timed in its parts (the release,
// and within it the settings write; the repaint), and the snapshot of the
// whole page, the settings write and the repaint alone. Beside them, Qt
// laying out the same paragraph with the Nastaliq font of the glyph set
// (HarfBuzz shaping) and painting it into a page image of the same size.
#include "compose/LongPersianText.h"

#include "app/MyApp.h"
#include "frame/SizeCombo.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/StringConvert.h"
#include "view/MyView.h"
#include "view/TextEntryDialogPrompt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kPageWords = 2000;
constexpr int kParagraphWords = 200;
const CPoint kClick{1000, 420}; // client pixels, on the page

// The text dialog closed with OK at once, with the paragraph in it; the
// settings are the program's.
class AnsweringPrompt : public TextEntryDialogPrompt {
public:
    AnsweringPrompt(CPoint screen, CString answer) : TextEntryDialogPrompt(screen), m_answer(std::move(answer)) {}
    std::optional<CString> AskText(const CString&) override { return m_answer; }
    // Timed, to tell the settings write apart from the composition.
    void StoreTypedText(const CString& text) override
    {
        const auto start = std::chrono::steady_clock::now();
        TextEntryDialogPrompt::StoreTypedText(text);
        m_storing += std::chrono::steady_clock::now() - start;
    }

    std::chrono::steady_clock::duration m_storing{};

private:
    CString m_answer;
};

class TypingView {
public:
    CMyView* view = nullptr;
    int pageWords = 0;
    CString paragraph = CString(LongPersianText(kParagraphWords));

    void Start()
    {
        m_app.InitInstance();
        m_app.OnFileNew();
        CFrameWnd* main = AfxGetMainWnd();
        main->GetWindow()->resize(1400, 900);
        main->GetWindow()->show();
        view = dynamic_cast<CMyView*>(main->GetActiveFrame()->GetActiveView());
        view->m_firstPaintCountdown = 0;
        view->SetDocumentExtent({1400, 800});
        SelectSizeComboButtons(1); // "20": 0.02, small enough for the page to hold the words
        FillPage();
        pageWords = view->m_words.GetSize();

        view->Invalidate();
        view->UpdateWindow();
    }

    // kPageWords words or more in 40 rows across the page, each row composed
    // from its own insertion point. Only the last snapshot is kept.
    void FillPage()
    {
        std::u16string text = LongPersianText(kPageWords);
        for (char16_t& c : text)
            if (c == u'\r' || c == u'\n')
                c = u' ';
        std::vector<std::u16string> typed;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(u' ', start), text.size());
            if (end > start)
                typed.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        constexpr int kRows = 40;
        for (int row = 0; view->m_words.GetSize() < kPageWords; ++row) {
            std::u16string line;
            for (std::size_t i = static_cast<std::size_t>(row) * 25; i < typed.size() && i < (row + 1) * 25u; ++i)
                line += typed[i] + u' ';
            if (line.empty())
                break;
            view->m_contextPoint = {1385.0f, 20.0f + static_cast<float>(row % kRows) * 19.5f};
            view->ComposeText(CString(line));
            while (view->m_undoStack.GetSize() > 1) {
                delete view->m_undoStack[0];
                view->m_undoStack.RemoveAt(0);
            }
        }
    }

    // Letters whose boxes lie inside the 1400 × 800 page.
    int LettersOnPage() const
    {
        int count = 0;
        for (const Word* word : view->m_words)
            for (const Letters* l : word->m_letters)
                if (l->m_x >= 0 && l->m_y >= 0 && l->m_x + l->m_metrics.width <= 1400 && l->m_y + l->m_metrics.height <= 800)
                    ++count;
        return count;
    }

    // One OK: the right release answered with the paragraph. Returns the
    // time the settings write took.
    std::chrono::steady_clock::duration ReleaseWithParagraph()
    {
        AnsweringPrompt prompt(kClick, paragraph);
        view->OnRButtonDown(0, kClick); // the press before it: the insertion point
        view->RightRelease(view->ClientToDocTruncated(kClick), false, prompt);
        return prompt.m_storing;
    }

    // Back to the page alone: the paragraph's words and its snapshot go.
    void TakeParagraphAway()
    {
        while (view->m_words.GetSize() > pageWords) {
            delete view->m_words[view->m_words.GetUpperBound()];
            view->m_words.RemoveAt(view->m_words.GetUpperBound());
        }
        delete view->m_undoStack[view->m_undoStack.GetUpperBound()];
        view->m_undoStack.RemoveAt(view->m_undoStack.GetUpperBound());
    }

private:
    CMyApp m_app;
};

TypingView* g_typing = nullptr;

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_OkToRepaintedPage(benchmark::State& state)
{
    TypingView& t = *g_typing;
    double release = 0;
    double settings = 0;
    double repaint = 0;
    int composedWords = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto storing = t.ReleaseWithParagraph();
        const auto released = std::chrono::steady_clock::now();
        t.view->UpdateWindow();
        const auto painted = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(painted - start));
        release += Seconds(released - start);
        settings += Seconds(storing);
        repaint += Seconds(painted - released);
        composedWords = t.view->m_words.GetSize() - t.pageWords;
        t.TakeParagraphAway();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["release_ms"] = release * 1000.0 / n;
    state.counters["of_it_settings_ms"] = settings * 1000.0 / n;
    state.counters["repaint_ms"] = repaint * 1000.0 / n;
    state.counters["page_words"] = t.pageWords;
    state.counters["typed_words"] = kParagraphWords;
    state.counters["composed_words"] = composedWords;
    state.counters["letters_on_page"] = t.LettersOnPage();
}
BENCHMARK(BM_OkToRepaintedPage)->UseManualTime()->Unit(benchmark::kMillisecond);

// The snapshot of the whole page that every OK takes: a deep copy of all
// words, freed again inside the timing.
void BM_SnapshotOfThePage(benchmark::State& state)
{
    TypingView& t = *g_typing;
    for (auto _ : state) {
        t.view->PushUndoSnapshot();
        delete t.view->m_undoStack[t.view->m_undoStack.GetUpperBound()];
        t.view->m_undoStack.RemoveAt(t.view->m_undoStack.GetUpperBound());
    }
}
BENCHMARK(BM_SnapshotOfThePage)->Unit(benchmark::kMillisecond);

// The paragraph written to the settings file, as every OK does.
void BM_SettingsWrite(benchmark::State& state)
{
    TypingView& t = *g_typing;
    AnsweringPrompt prompt(kClick, t.paragraph);
    for (auto _ : state)
        prompt.StoreTypedText(t.paragraph);
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMillisecond);

// Repainting the page alone, with the 2,000 words on it.
void BM_RepaintPage(benchmark::State& state)
{
    TypingView& t = *g_typing;
    for (auto _ : state) {
        t.view->Invalidate();
        t.view->UpdateWindow();
    }
}
BENCHMARK(BM_RepaintPage)->Unit(benchmark::kMillisecond);

// Peer: Qt shapes the same paragraph with the Nastaliq font (HarfBuzz inside
// Qt) into right-to-left lines and paints them into an image of the view's
// size, white first, as a repaint does.
void BM_QtLaysOutAndPaintsParagraph(benchmark::State& state)
{
    TypingView& t = *g_typing;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(KV_NASTALIQ_FONT));
    if (id < 0) {
        state.SkipWithError("the Nastaliq font is missing: run npm ci in tools/glyphset");
        return;
    }
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(24);
    const QString text = ToQString(t.paragraph).replace(QStringLiteral("\r\n"), QStringLiteral("\u2028"));
    QImage page(t.view->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(page.width() - 40);
            line.setPosition({20, y});
            y += line.height();
        }
        layout.endLayout();
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        layout.draw(&painter, {0, 0});
        benchmark::DoNotOptimize(page.bits());
    }
}
BENCHMARK(BM_QtLaysOutAndPaintsParagraph)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QDir::setCurrent(QFileInfo(QStringLiteral(KV_METAFILES_DIR)).absolutePath());
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);

    TypingView typing;
    typing.Start();
    g_typing = &typing;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
