// Select All, a move of the whole selection and Undo on a page of 2,000
// composed words, with the default allocator; each move and undo frees what
// it replaces inside the timing. The undo stack's heap growth per step is
// measured with mallinfo2 around one snapshot. Beside them, the floor for a
// whole-document step: copying the same letters as one flat array of plain
// records.
#include "compose/LongPersianText.h"
#include "compose/ViewLetterCount.h"
#include "engine/FixedSizeView.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPageWords = 2000;

constexpr float kLetterSize = 0.04f;

// A view holding the first text long enough to compose into kPageWords words
// (typed words split at letters that do not join), with its one snapshot.
std::unique_ptr<FixedSizeView> ComposedPage()
{
    for (int typed = kPageWords / 2;; typed += 50) {
        auto view = std::make_unique<FixedSizeView>(kLetterSize);
        view->ComposeText(CString(LongPersianText(typed)));
        if (view->m_words.GetSize() >= kPageWords)
            return view;
    }
}

void SetPageCounters(benchmark::State& state, const CEngineView& view)
{
    state.counters["words"] = view.m_words.GetSize();
    state.counters["letters"] = LetterCount(view);
}

// Select All's flag walk: every word with a selectable letter has all its
// letters and marks selected. (Set here directly; the bounds it also
// accumulates are not part of this figure.)
void SelectAllWords(CEngineView& view)
{
    for (Word* word : view.m_words) {
        bool selectable = false;
        for (const Letters* letter : word->m_letters)
            selectable = selectable || (letter->m_glyph != GlyphIdNone && !letter->m_locked && !letter->m_deleted);
        if (!selectable)
            continue;
        for (Letters* letter : word->m_letters)
            letter->m_selected = letter->m_markSelected = true;
    }
    view.m_hasSelection = true;
    view.m_hasMarkSelection = false;
}

void BM_SelectAll(benchmark::State& state)
{
    auto view = ComposedPage();
    for (auto _ : state) {
        SelectAllWords(*view);
        benchmark::ClobberMemory();
    }
    SetPageCounters(state, *view);
}
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);

// The drag of the selection by (12, -7), with its snapshot.
bool MoveSelection(CEngineView& view)
{
    view.m_pressPoint = {500, 300};
    view.m_movingSelection = true;
    return view.CommitSelectionMove({512, 293});
}

// A drag of the whole page: the letters move and one snapshot is pushed,
// which also frees the redo record the previous undo left. A first move
// outside the timing records the selection, which every undo restores.
void BM_MoveSelection(benchmark::State& state)
{
    auto view = ComposedPage();
    SelectAllWords(*view);
    MoveSelection(*view);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MoveSelection(*view));
        state.PauseTiming();
        view->OnUndo(); // keeps the stack at one depth
        state.ResumeTiming();
    }
    SetPageCounters(state, *view);
}
BENCHMARK(BM_MoveSelection)->Unit(benchmark::kMillisecond);

// Undo of that move: the current words freed, the record below copied in,
// the selection derived from it.
void BM_Undo(benchmark::State& state)
{
    auto view = ComposedPage();
    SelectAllWords(*view);
    MoveSelection(*view);
    for (auto _ : state) {
        view->OnUndo();
        state.PauseTiming();
        view->OnRedo();
        state.ResumeTiming();
    }
    SetPageCounters(state, *view);
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond);

// The heap one more undo step holds after an edit of one word: the record,
// its words (all but one shared with the record below) and the edited word's
// letters, with the allocator's own overhead. The stack grows by one record
// per iteration (no redo record is freed in between).
void BM_UndoStepMemory(benchmark::State& state)
{
    auto view = ComposedPage();
    double bytes = 0;
    int step = 0;
    for (auto _ : state) {
        Word& word = *view->m_words[(step++ * 7919) % view->m_words.GetSize()];
        word.m_letters[0]->m_x += 1.0f;
        const std::size_t before = mallinfo2().uordblks;
        view->PushUndoSnapshot();
        const std::size_t after = mallinfo2().uordblks;
        bytes = static_cast<double>(after - before);
    }
    SetPageCounters(state, *view);
    state.counters["bytes_per_step"] = bytes;
    state.counters["bytes_per_letter"] = bytes / LetterCount(*view);
}
BENCHMARK(BM_UndoStepMemory)->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor: the page's letters as one array of plain records of the same
// size, copied whole (allocation and freeing included).
struct FlatLetter {
    unsigned char bytes[sizeof(Letters)];
};

void BM_FlatCopyFloor(benchmark::State& state)
{
    auto view = ComposedPage();
    const std::vector<FlatLetter> page(static_cast<std::size_t>(LetterCount(*view)));
    for (auto _ : state) {
        std::vector<FlatLetter> copy = page;
        benchmark::DoNotOptimize(copy.data());
    }
    SetPageCounters(state, *view);
}
BENCHMARK(BM_FlatCopyFloor)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
