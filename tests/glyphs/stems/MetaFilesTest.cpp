// The glyph folder the build writes, read back by an independent EMF reader
// (libemf2svg) and compared with the outline text it was made from.
#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"
#include "glyphs/stems/GlyphOutlineText.h"
#include "glyphs/stems/GlyphStems.h"

#include <emf2svg.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

struct HeaderRect {
    std::int32_t left, top, right, bottom;
};

// A rectangle of the header record: the bounds at byte 8, the frame at 24.
HeaderRect ReadHeaderRect(const std::string& emf, std::size_t offset)
{
    std::int32_t v[4] = {};
    for (int i = 0; i < 4; ++i)
        for (int b = 3; b >= 0; --b)
            v[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(v[i]) << 8 |
                                             static_cast<unsigned char>(emf.at(offset + 4 * i + b)));
    return {v[0], v[1], v[2], v[3]};
}

} // namespace

// The frame is the glyph's box; the bounds are its ink, which may stand
// outside the box: they hold every on-curve point and lie within the control
// points' hull (both in tenths of a design unit).
TEST(MetaFiles, EveryGlyphReadsBackAsItsOutlineWithItsBoxAndItsInk)
{
    const std::string folder = KV_METAFILES_DIR;
    const std::string text = ReadFile(folder + "/lett_info.dat");
    ASSERT_FALSE(text.empty());
    std::vector<OutlineCommand> commands;
    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        SCOPED_TRACE(glyph.stem);
        const std::string emf = ReadFile(folder + "/" + glyph.stem + ".emf");
        const std::string svg = EmfToSvg(emf);
        ASSERT_FALSE(svg.empty());
        ASSERT_TRUE(ParseGlyphOutline(FindGlyphOutline(text, std::string("\"") + glyph.stem), commands));
        EXPECT_EQ(PathNumbers(svg), OutlineNumbers(commands));

        const GlyphMetrics box = GetGlyphMetrics(glyph.id, 1.0f);
        const HeaderRect frame = ReadHeaderRect(emf, 24);
        EXPECT_EQ(frame.left, 0);
        EXPECT_EQ(frame.top, 0);
        EXPECT_EQ(frame.right, std::lround(box.width * 10.0));
        EXPECT_EQ(frame.bottom, std::lround(box.height * 10.0));

        double on[4] = {1e9, 1e9, -1e9, -1e9}, hull[4] = {1e9, 1e9, -1e9, -1e9};
        for (const OutlineCommand& c : commands) {
            const int count = c.kind == OutlineCommand::Cubic ? 3 : c.kind == OutlineCommand::Close ? 0 : 1;
            for (int k = 0; k < count; ++k) {
                const double x = c.points[2 * k] * 10.0, y = c.points[2 * k + 1] * 10.0;
                double* extents[] = {hull, k == count - 1 ? on : hull};
                for (double* e : extents) {
                    e[0] = std::min(e[0], x);
                    e[1] = std::min(e[1], y);
                    e[2] = std::max(e[2], x);
                    e[3] = std::max(e[3], y);
                }
            }
        }
        const HeaderRect ink = ReadHeaderRect(emf, 8);
        EXPECT_LE(ink.left, std::floor(on[0]));
        EXPECT_LE(ink.top, std::floor(on[1]));
        EXPECT_GE(ink.right + 1, std::ceil(on[2])); // the bounds are inclusive
        EXPECT_GE(ink.bottom + 1, std::ceil(on[3]));
        EXPECT_GE(ink.left, std::floor(hull[0]));
        EXPECT_GE(ink.top, std::floor(hull[1]));
        EXPECT_LE(ink.right + 1, std::ceil(hull[2]));
        EXPECT_LE(ink.bottom + 1, std::ceil(hull[3]));

        // The other reader sizes the picture by those bounds.
        std::smatch size;
        ASSERT_TRUE(std::regex_search(svg, size, std::regex(R"re(width="([0-9.]+)" height="([0-9.]+)")re")));
        EXPECT_EQ(std::stod(size[1]), ink.right - ink.left);
        EXPECT_EQ(std::stod(size[2]), ink.bottom - ink.top);
    }
}
