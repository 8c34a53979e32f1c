// The glyph folder the build writes, read back by an independent EMF reader
// (libemf2svg) and compared with the outline text it was made from.
#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"
#include "glyphs/stems/GlyphOutlineText.h"
#include "glyphs/stems/GlyphStems.h"

#include <emf2svg.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string EmfToSvg(std::string emf)
{
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    char* out = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(emf.data(), emf.size(), &out, &length, &options);
    std::string svg = ok == 1 && out ? std::string(out, length) : std::string();
    std::free(out);
    return svg;
}

// Every number of the first path's data, in order.
std::vector<double> PathNumbers(const std::string& svg)
{
    std::vector<double> numbers;
    const std::size_t start = svg.find("<path d=\"");
    if (start == std::string::npos)
        return numbers;
    const std::size_t end = svg.find('"', start + 9);
    const std::string data = svg.substr(start + 9, end - start - 9);
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
    for (auto it = std::sregex_iterator(data.begin(), data.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stod(it->str()));
    return numbers;
}

// The outline's coordinates in the metafile's logical units (tenths of a
// design unit, rounded as the writer rounds them).
std::vector<double> OutlineNumbers(const std::vector<OutlineCommand>& commands)
{
    std::vector<double> numbers;
    for (const OutlineCommand& c : commands) {
        const int count = c.kind == OutlineCommand::Cubic ? 6 : c.kind == OutlineCommand::Close ? 0 : 2;
        for (int i = 0; i < count; ++i)
            numbers.push_back(static_cast<double>(std::lround(c.points[i] * 10.0)));
    }
    return numbers;
}

} // namespace

TEST(MetaFiles, EveryGlyphReadsBackAsItsOutlineInItsBox)
{
    const std::string folder = KV_METAFILES_DIR;
    const std::string text = ReadFile(folder + "/lett_info.dat");
    ASSERT_FALSE(text.empty());
    std::vector<OutlineCommand> commands;
    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        SCOPED_TRACE(glyph.stem);
        const std::string svg = EmfToSvg(ReadFile(folder + "/" + glyph.stem + ".emf"));
        ASSERT_FALSE(svg.empty());
        ASSERT_TRUE(ParseGlyphOutline(FindGlyphOutline(text, std::string("\"") + glyph.stem), commands));
        EXPECT_EQ(PathNumbers(svg), OutlineNumbers(commands));

        const GlyphMetrics box = GetGlyphMetrics(glyph.id, 1.0f);
        std::smatch size;
        ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"re(width="([0-9.]+)" height="([0-9.]+)")re")));
        EXPECT_EQ(std::stod(size[1]), static_cast<double>(std::lround(box.width * 10.0)));
        EXPECT_EQ(std::stod(size[2]), static_cast<double>(std::lround(box.height * 10.0)));
    }
}
