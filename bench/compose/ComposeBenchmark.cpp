// ComposeText on a long Persian text, beside HarfBuzz shaping the same text
// with the Nastaliq font the glyph set is made from, which is what a user of
// a font-based editor waits for. Both report time per letter.
//
// Composition is timed as the editor pays for it: the default allocator, a
// view that has had its initial update (so the composed words also go into
// an undo snapshot), and the view destroyed inside the timing. Between
// iterations the freed memory goes back to the system, so every iteration
// starts on a cold heap and pays its page faults.
#include "BenchView.h"
#include "LongPersianText.h"
#include "ProcessMemory.h"

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <optional>
#include <vector>

namespace {

constexpr int kWords = 3000;

const std::u16string& Text()
{
    static const std::u16string text = LongPersianText(kWords);
    return text;
}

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
    long faults = 0;
    int words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ReturnFreedMemory();
        const long faultsBefore = PageFaults();
        state.ResumeTiming();

        std::optional<BenchView> view(std::in_place);
        view->ComposeText(text);
        words = view->m_words.GetSize();
        view.reset();

        state.PauseTiming();
        faults += PageFaults() - faultsBefore;
        state.ResumeTiming();
    }
    SetPerLetterCounters(state, letters);
    state.counters["words"] = words;
    state.counters["page_faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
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
