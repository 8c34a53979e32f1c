// The catalogue's one-time load at start-up: every glyph file to a drawable
// image, the names and the outline text, as a whole and step by step, and the
// images' parsing alone on bytes already in memory. The first benchmark is
// the load as the editor meets it, once in a fresh process (cold heap and
// code, files in the page cache): run the program several times for it. The
// files are in the page cache after the first iteration, so the others are
// warm-start figures.
#include "glyphs/GlyphCatalogue.h"
#include "glyphs/stems/GlyphStems.h"
#include "platform/graphics/EmfReader.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

const std::filesystem::path kCurrentDirectory = std::filesystem::path(KV_METAFILES_DIR).parent_path();

void LoadCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        GlyphCatalogue catalogue;
        catalogue.Load(kCurrentDirectory);
        benchmark::DoNotOptimize(catalogue);
    }
}
// Registered first, so its one load runs before anything else has warmed
// the process.
BENCHMARK(LoadCatalogue)->Name("LoadCatalogueOnce")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCatalogue)->Unit(benchmark::kMillisecond);

void LoadGlyphImages(benchmark::State& state)
{
    for (auto _ : state) {
        GlyphCatalogue catalogue;
        catalogue.LoadGlyphImages(kCurrentDirectory);
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(LoadGlyphImages)->Unit(benchmark::kMillisecond);

void FillGlyphNames(benchmark::State& state)
{
    for (auto _ : state) {
        GlyphCatalogue catalogue;
        catalogue.FillGlyphNames();
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(FillGlyphNames)->Unit(benchmark::kMillisecond);

void LoadGlyphOutlines(benchmark::State& state)
{
    for (auto _ : state) {
        GlyphCatalogue catalogue;
        catalogue.LoadGlyphOutlines(kCurrentDirectory);
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(LoadGlyphOutlines)->Unit(benchmark::kMillisecond);

// Parsing every glyph's bytes into paths, without opening a file.
void ReadEmfFromMemory(benchmark::State& state)
{
    std::vector<std::vector<std::byte>> files;
    std::size_t bytes = 0;
    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        std::ifstream in(std::filesystem::path(KV_METAFILES_DIR) / (std::string(glyph.stem) + ".emf"), std::ios::binary);
        std::vector<char> text{std::istreambuf_iterator<char>(in), {}};
        bytes += text.size();
        files.emplace_back(reinterpret_cast<const std::byte*>(text.data()),
                           reinterpret_cast<const std::byte*>(text.data()) + text.size());
    }
    for (auto _ : state)
        for (const auto& file : files)
            benchmark::DoNotOptimize(ReadEmf(file));
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
}
BENCHMARK(ReadEmfFromMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
