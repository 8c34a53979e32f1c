// ComposeText on a long Persian text, beside HarfBuzz shaping the same text
// with the Nastaliq font the glyph set is made from, which is what a user of
// a font-based editor waits for. Both report time per letter; composition
// also reports allocations per letter.
#include "AllocationCounter.h"
#include "LongPersianText.h"
#include "engine/EngineView.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWords = 3000;

const std::u16string& Text()
{
    static const std::u16string text = LongPersianText(kWords);
    return text;
}

// An initialised view with no window, at the size a new view starts with.
class BenchView : public CEngineView {
public:
    BenchView() { m_initialized = 1; }

protected:
    void UpdateGlyphScale() override { m_currentSize = 0.04f; }
    void InvalidateView() override {}
    void MarkDocumentModified() override {}
};

void SetPerLetterCounters(benchmark::State& state, int letters)
{
    state.SetItemsProcessed(state.iterations() * letters);
    state.counters["letters"] = letters;
    state.counters["time_per_letter"] = benchmark::Counter(
        static_cast<double>(letters), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ComposeText(benchmark::State& state)
{
    const CString text(Text());
    const int letters = ComposedLetterCount(Text());
    std::uint64_t allocations = 0;
    std::uint64_t snapshotAllocations = 0;
    int words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto view = std::make_unique<BenchView>();
        state.ResumeTiming();

        const std::uint64_t before = AllocationCount();
        view->ComposeText(text);
        allocations += AllocationCount() - before;
        words = view->m_words.GetSize();

        state.PauseTiming();
        // The share of the undo snapshot: one more, taken the same way.
        const std::uint64_t beforeSnapshot = AllocationCount();
        view->PushUndoSnapshot();
        snapshotAllocations += AllocationCount() - beforeSnapshot;
        view.reset();
        state.ResumeTiming();
    }
    SetPerLetterCounters(state, letters);
    const double perLetter = static_cast<double>(state.iterations()) * letters;
    // Everything ComposeText allocates: the argument's copy, the letters and
    // words, and the undo snapshot's copy of every word and letter.
    state.counters["allocs_per_letter"] = static_cast<double>(allocations) / perLetter;
    state.counters["snapshot_allocs_per_letter"] = static_cast<double>(snapshotAllocations) / perLetter;
    state.counters["words"] = words;
}
BENCHMARK(BM_ComposeText)->Unit(benchmark::kMillisecond);

// Shapes the text line by line, as an editor lays out its paragraphs.
void BM_HarfBuzzShape(benchmark::State& state)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, KV_NASTALIQ_FONT, 0, &face) != 0) {
        state.SkipWithError("cannot open the Nastaliq font " KV_NASTALIQ_FONT
                            " (run npm ci in tools/glyphset)");
        if (library != nullptr)
            FT_Done_FreeType(library);
        return;
    }
    hb_face_t* hbFace = hb_ft_face_create_referenced(face);
    hb_font_t* font = hb_font_create(hbFace);
    hb_buffer_t* buffer = hb_buffer_create();

    const std::u16string& text = Text();
    std::vector<std::pair<unsigned, int>> lines; // offset, length
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == u'\r' || text[i] == u'\n') {
            if (i > start)
                lines.emplace_back(static_cast<unsigned>(start), static_cast<int>(i - start));
            start = i + 1;
        }
    }
    const auto* units = reinterpret_cast<const std::uint16_t*>(text.data());
    for (auto _ : state) {
        for (const auto& [offset, length] : lines) {
            hb_buffer_clear_contents(buffer);
            hb_buffer_add_utf16(buffer, units, static_cast<int>(text.size()), offset, length);
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font, buffer, nullptr, 0);
            benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
        }
    }
    SetPerLetterCounters(state, ComposedLetterCount(text));

    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(hbFace);
    FT_Done_FreeType(library);
}
BENCHMARK(BM_HarfBuzzShape)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
