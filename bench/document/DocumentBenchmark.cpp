// Cost of the whole-document operations on a large document: storing and
// loading the .kvel bytes, saving to disk (temporary file, flush, rename),
// and one undo snapshot. The document is words of 5 letters each.
#include "engine/EngineView.h"
#include "model/MyDoc.h"
#include "platform/core/CArchive.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

class BenchView : public CEngineView {
public:
    explicit BenchView(int letters)
    {
        for (int w = 0; w * 5 < letters; ++w) {
            auto* word = new Word;
            m_words.Add(word);
            for (int k = 0; k < 5; ++k) {
                auto* letter = new Letters;
                letter->m_glyph = 100 + k;
                letter->m_x = static_cast<float>(w * 50 + k * 10);
                word->m_letters.Add(letter);
            }
        }
    }

protected:
    void UpdateGlyphScale() override {}
    void InvalidateView() override {}
    void MarkDocumentModified() override {}
};

// What a save writes, made in memory as the save makes it.
std::string StoreBytes(CMyDoc& doc)
{
    return doc.StoreToBytes();
}

void BM_StoreDocument(benchmark::State& state)
{
    BenchView view(static_cast<int>(state.range(0)));
    CMyDoc doc;
    doc.SetView(&view);
    for (auto _ : state)
        benchmark::DoNotOptimize(StoreBytes(doc));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadDocument(benchmark::State& state)
{
    BenchView view(static_cast<int>(state.range(0)));
    CMyDoc source;
    source.SetView(&view);
    const std::string bytes = StoreBytes(source);
    CMyDoc doc;
    for (auto _ : state) {
        std::istringstream in(bytes, std::ios::binary);
        CArchive ar(in);
        doc.Serialize(ar);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_SaveToDisk(benchmark::State& state)
{
    BenchView view(static_cast<int>(state.range(0)));
    CMyDoc doc;
    doc.SetView(&view);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kv-bench-save.kvel";
    const CString target = CString::FromUtf8(path.string());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.OnSaveDocument(target));
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PushUndoSnapshot(benchmark::State& state)
{
    BenchView view(static_cast<int>(state.range(0)));
    view.PushUndoSnapshot(); // the record every undo below returns to
    for (auto _ : state) {
        view.PushUndoSnapshot();
        state.PauseTiming();
        view.OnUndo(); // keeps the stacks from growing without bound
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_StoreDocument)->Arg(1000)->Arg(10000);
BENCHMARK(BM_LoadDocument)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SaveToDisk)->Arg(10000);
BENCHMARK(BM_PushUndoSnapshot)->Arg(1000)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
