// The EMF writer's files, checked record by record with libuemf's safety
// checks and read back by an independent reader (libemf2svg).
#include "platform/graphics/EmfWriter.h"

#include <emf2svg.h>
#include <uemf_safe.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <unistd.h>

namespace {

// Reads four bytes at the offset in host order; callers must keep the offset plus four within the
// file.
std::uint32_t U32(const std::vector<std::byte>& file, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, file.data() + at, 4);
    return v;
}

// The file is taken by value because emf2svg needs a non-const pointer; the result is empty when
// the conversion fails or gives no output.
std::string ToSvg(std::vector<std::byte> file)
{
    generatorOptions options{};
    // An empty namespace leaves the tags unprefixed, which the "<path d=" patterns depend on.
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    char* out = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(reinterpret_cast<char*>(file.data()), file.size(), &out, &length, &options);
    std::string svg = ok == 1 && out ? std::string(out, length) : std::string();
    std::free(out);
    return svg;
}

// Two figures, a triangle of lines and a closed curve, in two colours.
std::vector<std::byte> TwoFigures()
{
    EmfWriter writer;
    writer.Begin({0, 0, 400, 300}, {0, 0, 400, 300});
    EmfPath triangle;
    triangle.MoveTo({10, 20});
    triangle.LineTo({390, 20});
    triangle.LineTo({200, 290});
    triangle.Close();
    // No colour has been set yet, so this fill uses the writer's default brush, which the reader
    // test expects as #000000.
    writer.FillPath(triangle);
    writer.SetBrushColor(0x12, 0x34, 0x56);
    EmfPath drop;
    drop.MoveTo({100, 100});
    drop.CubicTo({150, 40}, {250, 40}, {300, 100});
    drop.CubicTo({250, 160}, {150, 160}, {100, 100});
    drop.Close();
    writer.FillPath(drop);
    writer.FillPath(EmfPath{}); // nothing to fill: no records
    return writer.End();
}

// Every record passes libuemf's checks, the header counts them, and the
// end-of-file record closes the file.
void ExpectWellFormedRecords(const std::vector<std::byte>& file)
{
    std::size_t at = 0;
    std::uint32_t records = 0, type = 0, lastSize = 0;
    // Each record must have at least its 8-byte prefix, a size that is a multiple of 4 and an end
    // inside the file; a failed ASSERT leaves the walk.
    while (at < file.size()) {
        ASSERT_LE(at + 8, file.size());
        type = U32(file, at);
        lastSize = U32(file, at + 4);
        ASSERT_GE(lastSize, 8u);
        ASSERT_EQ(lastSize % 4, 0u);
        ASSERT_LE(at + lastSize, file.size());
        EXPECT_TRUE(U_emf_record_safe(reinterpret_cast<const char*>(file.data() + at))) << "record type " << type;
        at += lastSize;
        ++records;
    }
    // The header's record count sits at offset 52 and includes the header itself, as the walk
    // starts at 0.
    EXPECT_EQ(records, U32(file, 52));
    EXPECT_EQ(type, 14u); // the end-of-file record comes last
    EXPECT_EQ(lastSize, 20u);
    // The file's last four bytes, the end-of-file record's trailing size, must repeat its size of
    // 20.
    EXPECT_EQ(U32(file, file.size() - 4), 20u);
}

} // namespace

TEST(EmfWriter, RecordsAreWellFormed)
{
    const std::vector<std::byte> file = TwoFigures();
    // The header is 108 bytes, so every header offset read below lies inside it.
    ASSERT_GE(file.size(), 108u);
    EXPECT_EQ(U32(file, 0), 1u);                 // header
    EXPECT_EQ(U32(file, 4), 108u);
    EXPECT_EQ(U32(file, 40), 0x464D4520u);       // signature
    EXPECT_EQ(U32(file, 48), file.size());       // total bytes
    // Only the low 16 bits of the field hold the handle count.
    EXPECT_EQ(U32(file, 56) & 0xFFFF, 2u);       // handles: the file and one brush
    EXPECT_EQ(U32(file, 20), 300u);              // bounds bottom
    EXPECT_EQ(U32(file, 36), 300u);              // frame bottom
    ExpectWellFormedRecords(file);
}

TEST(EmfWriter, PointsKeepFractionsOfAUnitWhileBoundsAndFrameStayWhole)
{
    // Points in sixteenths: (0.5, 0.5), (3.5, 0.5), (2.5, 2.75).
    EmfWriter writer;
    // The last argument, 16, makes a point unit one sixteenth of a bounds unit: (8, 8) is (0.5,
    // 0.5) and (40, 44) is (2.5, 2.75).
    writer.Begin({0, 0, 4, 3}, {0, 0, 400, 300}, {}, 16);
    EmfPath triangle;
    triangle.MoveTo({8, 8});
    triangle.LineTo({56, 8});
    triangle.LineTo({40, 44});
    triangle.Close();
    writer.FillPath(triangle);
    const std::vector<std::byte> file = writer.End();
    ASSERT_GE(file.size(), 108u);
    EXPECT_EQ(U32(file, 16), 4u);   // bounds right
    EXPECT_EQ(U32(file, 20), 3u);   // bounds bottom
    EXPECT_EQ(U32(file, 32), 400u); // frame right
    ExpectWellFormedRecords(file);

    const std::string svg = ToSvg(file);
    static const std::regex pathData("<path d=\"([^\"]*)\"");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(svg, match, pathData)) << svg;
    EXPECT_EQ(match[1].str(), "M 0.5000,0.5000 L 3.5000,0.5000 L 2.5000,2.7500 Z Z ");
}

TEST(EmfWriter, IndependentReaderSeesTheFiguresAndColours)
{
    const std::string svg = ToSvg(TwoFigures());
    ASSERT_FALSE(svg.empty());
    // The SVG size follows the 400 x 300 given to Begin.
    EXPECT_NE(svg.find("width=\"400.0000\" height=\"300.0000\""), std::string::npos) << svg;

    std::vector<std::string> paths;
    static const std::regex pathData("<path d=\"([^\"]*)\"[^>]*fill=\"(#[0-9a-fA-F]{6})\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pathData); it != std::sregex_iterator(); ++it)
        paths.push_back((*it)[1].str() + "|" + (*it)[2].str());
    ASSERT_EQ(paths.size(), 2u) << svg;
    // Removing ".0000" lets the expected paths be written with whole numbers.
    const std::regex numbers(R"(\.0000)");
    EXPECT_EQ(std::regex_replace(paths[0], numbers, ""), "M 10,20 L 390,20 L 200,290 Z Z |#000000");
    EXPECT_EQ(std::regex_replace(paths[1], numbers, ""),
              "M 100,100 C 150,40 250,40 300,100 C 250,160 150,160 100,100 Z Z |#123456");
}

TEST(EmfWriter, EndToFileWritesTheSameBytesOrNothing)
{
    // The process id keeps concurrent runs from sharing a folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("kv_emf_writer_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "figures.emf").string();

    EmfWriter writer;
    writer.Begin({0, 0, 10, 10}, {0, 0, 10, 10});
    EmfPath square;
    square.MoveTo({0, 0});
    square.LineTo({10, 0});
    square.LineTo({10, 10});
    square.Close();
    writer.FillPath(square);
    const std::vector<std::byte> expected = writer.End();

    // The same calls again, this time ended to a file, must give the bytes End returned.
    writer.Begin({0, 0, 10, 10}, {0, 0, 10, 10});
    writer.FillPath(square);
    ASSERT_TRUE(writer.EndToFile(path));
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));

    // After EndToFile no file is begun, so a second EndToFile fails and End returns nothing.
    EXPECT_FALSE(writer.EndToFile(path)) << "ended twice: no file begun";
    EXPECT_TRUE(writer.End().empty());

    const std::string nowhere = (folder / "missing" / "x.emf").string();
    writer.Begin({0, 0, 10, 10}, {0, 0, 10, 10});
    // The folder "missing" does not exist, so writing fails and no ".part" file may be left
    // behind.
    EXPECT_FALSE(writer.EndToFile(nowhere));
    EXPECT_FALSE(std::filesystem::exists(nowhere + ".part"));
    std::filesystem::remove_all(folder);
}
