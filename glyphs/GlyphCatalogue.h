#pragma once
// The glyph catalogue: each glyph's picture and quoted name, and the outline
// text, loaded once from the "MetaFiles" folder and read-only after that. The
// main frame owns the one catalogue; the views and the exports read it.
#include "platform/core/HugePages.h"
#include "platform/graphics/CImage.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

class GlyphCatalogue {
public:
    // The folder the glyph files are in, under the given current directory.
    static std::filesystem::path GlyphFolder(const std::filesystem::path& currentDirectory);

    // LoadGlyphImages, FillGlyphNames and LoadGlyphOutlines in one, the
    // outline text read while the pictures load: the load at start-up.
    void Load(const std::filesystem::path& currentDirectory);

    // Loads every glyph's picture from <folder>/<stem>.emf. A missing or
    // damaged file gives its glyph an image with a failed status, silently;
    // the others load regardless.
    void LoadGlyphImages(const std::filesystem::path& currentDirectory);
    // Names every glyph: a double quote followed by its stem.
    void FillGlyphNames();
    // Reads <folder>/lett_info.dat: its lines in order, each without its line
    // end (LF, or CR LF), with nothing between them. A missing or unreadable
    // file leaves the text empty, silently.
    void LoadGlyphOutlines(const std::filesystem::path& currentDirectory);

    // Whether LoadGlyphImages has run; the loading steps run only before.
    bool HasImages() const { return !m_glyphImages.empty(); }
    // The folder LoadGlyphImages read, and how many pictures it loaded.
    const std::filesystem::path& Folder() const { return m_folder; }
    int LoadedImageCount() const;

    // The glyph's picture, or nullptr for an id without a glyph. An image
    // whose file failed to load is returned too; it draws nothing.
    const CImage* GlyphImage(int glyphId) const;
    // The glyph's quoted name, or an empty string for an id without a glyph.
    const std::string& GlyphName(int glyphId) const;
    // The outline text; it lives as long as the catalogue.
    std::string_view GlyphOutlines() const { return {m_outlineMemory.Data(), m_outlineLength}; }

private:
    std::filesystem::path m_folder;
    std::unordered_map<int, CImage> m_glyphImages;
    std::unordered_map<int, std::string> m_glyphNames;
    HugePageBuffer m_outlineMemory;
    std::size_t m_outlineLength = 0;
};
