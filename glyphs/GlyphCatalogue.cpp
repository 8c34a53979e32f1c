#include "glyphs/GlyphCatalogue.h"

#include "glyphs/stems/GlyphStems.h"
#include "platform/core/HugePages.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

std::filesystem::path GlyphCatalogue::GlyphFolder(const std::filesystem::path& currentDirectory)
{
    return currentDirectory / "MetaFiles";
}

void GlyphCatalogue::LoadGlyphImages(const std::filesystem::path& currentDirectory)
{
    // The files are read and parsed on a few threads, each into its own
    // slots; the map is filled on this thread afterwards.
    m_folder = GlyphFolder(currentDirectory);
    const auto& glyphs = AllGlyphStems();
    const std::size_t count = std::size(glyphs);
    std::vector<std::optional<CImage>> images(count);
    const auto loadEvery = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < count; i += step)
            images[i].emplace(m_folder / (std::string(glyphs[i].stem) + ".emf"));
    };
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < threads; ++t)
            helpers.emplace_back(loadEvery, t, threads);
        loadEvery(0, threads);
    }
    m_glyphImages.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        m_glyphImages.try_emplace(glyphs[i].id, std::move(*images[i]));
}

int GlyphCatalogue::LoadedImageCount() const
{
    return static_cast<int>(std::ranges::count_if(m_glyphImages, [](const auto& entry) {
        return entry.second.GetLastStatus() == ImageStatus::Ok;
    }));
}

void GlyphCatalogue::FillGlyphNames()
{
    for (const GlyphStemEntry& glyph : AllGlyphStems())
        m_glyphNames[glyph.id] = '"' + std::string(glyph.stem);
}

void GlyphCatalogue::LoadGlyphOutlines(const std::filesystem::path& currentDirectory)
{
    // Read whole in binary mode, then every LF and the CR of a CR LF dropped
    // by hand, so a file reads the same on every system. A CR that ends the
    // file with no LF after it is text, as in a text-mode read.
    std::ifstream in(GlyphFolder(currentDirectory) / "lett_info.dat", std::ios::binary | std::ios::ate);
    if (!in)
        return;
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return;
    // Huge pages: a few faults for the whole text rather than one a page.
    HugePageBuffer buffer(static_cast<std::size_t>(size));
    char* text = buffer.Data();
    const auto length = static_cast<std::size_t>(size);
    in.seekg(0);
    if (!in.read(text, size))
        return;
    // Each line, found by its LF, moves down over the line ends before it.
    std::size_t kept = 0;
    for (std::size_t start = 0; start < length;) {
        const auto* lf = static_cast<const char*>(std::memchr(text + start, '\n', length - start));
        const std::size_t end = lf != nullptr ? static_cast<std::size_t>(lf - text) : length;
        std::size_t lineEnd = end;
        if (lf != nullptr && end > start && text[end - 1] == '\r')
            --lineEnd;
        if (kept != start)
            std::memmove(text + kept, text + start, lineEnd - start);
        kept += lineEnd - start;
        start = end + 1;
    }
    m_outlineMemory = std::move(buffer);
    m_outlineLength = kept;
}

void GlyphCatalogue::Load(const std::filesystem::path& currentDirectory)
{
    // The outline text is read on a thread of its own while the pictures
    // are parsed; get() passes on anything it threw.
    std::future<void> outlines =
        std::async(std::launch::async, [this, &currentDirectory] { LoadGlyphOutlines(currentDirectory); });
    LoadGlyphImages(currentDirectory);
    FillGlyphNames();
    outlines.get();
}

const CImage* GlyphCatalogue::GlyphImage(int glyphId) const
{
    const auto found = m_glyphImages.find(glyphId);
    return found == m_glyphImages.end() ? nullptr : &found->second;
}

const std::string& GlyphCatalogue::GlyphName(int glyphId) const
{
    static const std::string kNone;
    const auto found = m_glyphNames.find(glyphId);
    return found == m_glyphNames.end() ? kNone : found->second;
}
