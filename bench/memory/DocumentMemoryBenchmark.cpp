// The peak memory of a document of N letters with 100 undo steps that each
// change every word (Select All, then an arrow key, 100 times), and the
// document copied to the clipboard: the most the editor holds for a document
// of that size after 100 edits. The letter limit (model/DocumentLimits.h) is
// chosen from it.
//
// The peak is the process's (getrusage's maximum resident set, with the
// default allocator and the word arena), so run each size alone, in a fresh
// process:
//   for n in 50000 100000 200000 350000; do
//     document_memory_bench --benchmark_filter="/$n/"; done
#include "BenchView.h"
#include "LongPersianText.h"
#include "ProcessMemory.h"
#include "ViewLetterCount.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kUndoSteps = 100;

// Typed text: words of the lengths of real text, composed in one go.
void ComposeLetters(BenchView& view, int letters)
{
    static const double lettersPerWord = ComposedLetterCount(LongPersianText(1000)) / 1000.0;
    view.ComposeText(CString(LongPersianText(static_cast<int>(letters / lettersPerWord) + 1)));
}

// Palette items: one letter a word, the most memory a letter can take.
void AddPaletteItems(BenchView& view, int letters)
{
    for (int i = 0; i < letters; ++i) {
        std::unique_ptr<Word> word(NewWord(1));
        Letters& item = *word->m_letters[0];
        item.m_code = PaletteItemCode;
        item.m_glyph = 1690;
        item.m_size = 0.04f;
        item.m_x = static_cast<float>(i % 1000);
        item.m_y = static_cast<float>(i / 1000);
        item.m_wordIndex = i;
        item.m_indexInWord = 0;
        view.m_words.Add(word.release());
    }
    view.PushUndoSnapshot();
}

void PeakAfterHundredSteps(benchmark::State& state, void (*build)(BenchView&, int))
{
    for (auto _ : state) {
        auto view = std::make_unique<BenchView>();
        build(*view, static_cast<int>(state.range(0)));
        CArray<Word*, Word*> clipboard;
        view->OnSelectAll();
        view->OnEditCopy(clipboard);
        for (int step = 0; step < kUndoSteps; ++step)
            view->Nudge(NudgeRight, false, false); // a new undo step each time
        state.counters["letters"] = LetterCount(*view);
        state.counters["words"] = view->m_words.GetSize();
        state.counters["undo_records"] = view->m_undoStack.GetSize();
        state.counters["heap_MB"] = static_cast<double>(HeapBytesInUse()) / 1e6;
        DestroyWords(clipboard);
    }
    const double peak = static_cast<double>(PeakResidentBytes());
    state.counters["peak_rss_MB"] = peak / 1e6;
    state.counters["peak_bytes_per_letter"] = peak / static_cast<double>(state.range(0));
}

void BM_TypedTextHundredSteps(benchmark::State& state)
{
    PeakAfterHundredSteps(state, ComposeLetters);
}
void BM_PaletteItemsHundredSteps(benchmark::State& state)
{
    PeakAfterHundredSteps(state, AddPaletteItems);
}
BENCHMARK(BM_TypedTextHundredSteps)->Arg(50000)->Arg(100000)->Arg(200000)->Arg(350000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_PaletteItemsHundredSteps)->Arg(50000)->Arg(100000)->Arg(200000)->Arg(350000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
