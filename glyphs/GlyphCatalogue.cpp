#include "glyphs/GlyphCatalogue.h"

#include "glyphs/stems/GlyphStems.h"

#include <algorithm>
#include <fstream>

std::filesystem::path GlyphCatalogue::GlyphFolder(const std::filesystem::path& currentDirectory)
{
    return currentDirectory / "MetaFiles";
}

void GlyphCatalogue::LoadGlyphImages(const std::filesystem::path& currentDirectory)
{
    m_folder = GlyphFolder(currentDirectory);
    for (const GlyphStemEntry& glyph : AllGlyphStems())
        m_glyphImages.try_emplace(glyph.id, m_folder / (std::string(glyph.stem) + ".emf"));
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
    // Binary mode and the CR of a CR LF dropped by hand, so a file reads the
    // same on every system. A CR that ends the file with no LF after it is
    // text, as in a text-mode read.
    std::ifstream in(GlyphFolder(currentDirectory) / "lett_info.dat", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r' && !in.eof())
            line.pop_back();
        m_glyphOutlines += line;
    }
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
