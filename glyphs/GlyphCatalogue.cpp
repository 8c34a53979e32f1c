#include "glyphs/GlyphCatalogue.h"

#include "glyphs/stems/GlyphStems.h"

#include <fstream>

std::filesystem::path GlyphCatalogue::GlyphFolder(const std::filesystem::path& currentDirectory)
{
    return currentDirectory / "MetaFiles";
}

void GlyphCatalogue::LoadGlyphImages(const std::filesystem::path& currentDirectory)
{
    const std::filesystem::path folder = GlyphFolder(currentDirectory);
    for (const GlyphStemEntry& glyph : AllGlyphStems())
        m_glyphImages.try_emplace(glyph.id, folder / (std::string(glyph.stem) + ".emf"));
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
