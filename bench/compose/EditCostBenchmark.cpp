// What one edit costs on a large document: typing one word (composition and
// its undo snapshot), the memory an undo step keeps, and the peak memory of
// a session of 100 edits. The documents are composed from the long Persian
// text, so their words are the lengths of real text.
//
// The session's peak is the process's: run it alone, in a fresh process:
//   edit_cost_bench --benchmark_filter=HundredEdits
#include "BenchView.h"
#include "LongPersianText.h"
#include "ProcessMemory.h"
#include "ViewLetterCount.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const CString kTypedWord(u"\u06A9\u062A\u0627\u0628"); // four letters

// A view whose document has about `letters` letters, composed as one typed
// text, with its undo snapshot.
std::unique_ptr<BenchView> DocumentOf(int letters)
{
    static const double lettersPerWord = ComposedLetterCount(LongPersianText(1000)) / 1000.0;
    auto view = std::make_unique<BenchView>();
    view->ComposeText(CString(LongPersianText(static_cast<int>(letters / lettersPerWord) + 1)));
    return view;
}

void DropRedoRecords(CEngineView& view)
{
    for (UndoRedo* record : view.m_redoStack)
        delete record;
    view.m_redoStack.RemoveAll();
}

// One typed word, with its snapshot. Between iterations (untimed) the word is
// undone and its redo record dropped, so the document keeps its size and
// every timed edit is a plain edit with nothing to redo.
void BM_TypeOneWord(benchmark::State& state)
{
    const std::unique_ptr<BenchView> view = DocumentOf(static_cast<int>(state.range(0)));
    long faults = 0;
    for (auto _ : state) {
        const long faultsBefore = PageFaults();
        view->ComposeText(kTypedWord);
        faults += PageFaults() - faultsBefore;
        state.PauseTiming();
        view->OnUndo();
        DropRedoRecords(*view);
        state.ResumeTiming();
    }
    state.counters["letters"] = LetterCount(*view);
    state.counters["words"] = view->m_words.GetSize();
    state.counters["page_faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TypeOneWord)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// The heap an undo step keeps after moving one word: one letter's position
// changed in place, then the snapshot, as the editing commands do.
void BM_UndoStepMemory(benchmark::State& state)
{
    const std::unique_ptr<BenchView> view = DocumentOf(static_cast<int>(state.range(0)));
    std::size_t kept = 0;
    int step = 0;
    for (auto _ : state) {
        Word& word = *view->m_words[(step++ * 7919) % view->m_words.GetSize()];
        word.m_letters[0]->m_x += 1.0f;
        const std::size_t before = HeapBytesInUse();
        view->PushUndoSnapshot();
        kept += HeapBytesInUse() - before;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["letters"] = LetterCount(*view);
    state.counters["words"] = view->m_words.GetSize();
    state.counters["bytes_per_step"] = static_cast<double>(kept) / steps;
    state.counters["bytes_per_step_per_word"] = static_cast<double>(kept) / steps / view->m_words.GetSize();
}
BENCHMARK(BM_UndoStepMemory)->Arg(1000)->Arg(100000)->Iterations(100)->Unit(benchmark::kMicrosecond);

// 100 typed words on a 100,000-letter document, every one undoable.
void BM_HundredEdits(benchmark::State& state)
{
    for (auto _ : state) {
        const std::unique_ptr<BenchView> view = DocumentOf(100000);
        for (int edit = 0; edit < 100; ++edit)
            view->ComposeText(kTypedWord);
        state.counters["letters"] = LetterCount(*view);
        state.counters["undo_records"] = view->m_undoStack.GetSize();
        state.counters["heap_MB"] = static_cast<double>(HeapBytesInUse()) / 1e6;
    }
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentBytes()) / 1e6;
}
BENCHMARK(BM_HundredEdits)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
