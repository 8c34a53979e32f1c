// The glyph catalogue: names by id, pictures from a glyph folder made in the
// test (with missing and damaged files), the outline text's line ends, a
// current directory without "MetaFiles", and the folder the build writes.
#include "glyphs/GlyphCatalogue.h"
#include "glyphs/stems/GlyphStems.h"
#include "platform/graphics/EmfWriter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The twenty ids between 1 and 2034 that have no glyph, so 2034 - 20 = 2014 is the count that both
// the names test and the images test expect.
constexpr int kIdsWithoutGlyph[] = {577,  735,  736,  737,  738,  844,  1239, 1240, 1274, 1275,
                                    1276, 1277, 1413, 1414, 1625, 1646, 1836, 1837, 1838, 1839};

// Parent folders are made first so that a file several levels under the fixture's folder can be
// written, and binary mode keeps the outline cases' CR and LF bytes exactly as given.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A glyph picture: a red square filling its frame.
void WriteSquareGlyph(const fs::path& path)
{
    // Both rectangles passed to Begin are the square's own 0..100 extent, so the fill covers the
    // whole picture and any pixel near the centre of a drawn copy comes out red.
    EmfPath square;
    square.MoveTo({0, 0});
    square.LineTo({100, 0});
    square.LineTo({100, 100});
    square.LineTo({0, 100});
    square.Close();
    EmfWriter writer;
    writer.Begin({0, 0, 100, 100}, {0, 0, 100, 100});
    writer.SetBrushColor(255, 0, 0);
    writer.FillPath(square);
    const std::vector<std::byte> bytes = writer.End();
    WriteFile(path, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Draws onto an 8×8 white canvas and samples pixel (4, 4), so a picture that drew reads back its
// fill colour and one that draws nothing reads white.
QColor CentreAfterDrawing(const CImage& image)
{
    QImage canvas(8, 8, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    image.Draw(painter, QRectF(0, 0, 8, 8));
    // Painting is ended before the pixel is read, so everything drawn has reached the canvas.
    painter.end();
    return canvas.pixelColor(4, 4);
}

// A fresh folder to serve as the current directory.
class GlyphCatalogueFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs that happen at the same time out of each other's folders,
        // and the remove_all clears whatever a crashed run left behind.
        m_currentDirectory = fs::temp_directory_path() / ("kv-catalogue-" + std::to_string(::getpid()));
        fs::remove_all(m_currentDirectory);
        fs::create_directories(m_currentDirectory);
    }
    void TearDown() override { fs::remove_all(m_currentDirectory); }

    fs::path MetaFiles() const { return m_currentDirectory / "MetaFiles"; }

    fs::path m_currentDirectory;
};

TEST(GlyphCatalogueNames, QuotedStemPerGlyphAndNoneForIdsWithout)
{
    GlyphCatalogue catalogue;
    catalogue.FillGlyphNames();

    EXPECT_EQ(catalogue.GlyphName(1), "\"aain01");
    // The size check shows that the leading quote is part of the name: one quote plus six letters
    // gives 7.
    EXPECT_EQ(catalogue.GlyphName(1).size(), 7u);
    EXPECT_EQ(catalogue.GlyphName(2034), "\"z_virgul");
    EXPECT_EQ(catalogue.GlyphName(1801), "\"enter");
    for (int id = 1685; id <= 1764; ++id) {
        // Ids 1685..1764 run through symb_01..symb_80, with one-digit numbers padded to two: 1693
        // gives 9 and so "09", while 1694 gives "10".
        const std::string number = (id - 1684 < 10 ? "0" : "") + std::to_string(id - 1684);
        EXPECT_EQ(catalogue.GlyphName(id), "\"symb_" + number) << id;
    }
    for (const int id : kIdsWithoutGlyph)
        EXPECT_EQ(catalogue.GlyphName(id), "") << id;
    // Ids outside 1..2034 give an empty name, as the gap ids do.
    for (const int id : {-1, 0, 2035})
        EXPECT_EQ(catalogue.GlyphName(id), "") << id;

    int named = 0;
    for (int id = 1; id <= 2034; ++id)
        named += !catalogue.GlyphName(id).empty();
    EXPECT_EQ(named, 2014);
}

TEST_F(GlyphCatalogueFolder, EachGlyphFileStandsAlone)
{
    WriteSquareGlyph(MetaFiles() / "aain01.emf");
    WriteSquareGlyph(MetaFiles() / "z_virgul.emf");
    // A file that exists but is not a metafile, so that a damaged file can be told apart from a
    // missing one.
    WriteFile(MetaFiles() / "aain02.emf", "not a metafile");
    // aain03.emf and every other file are missing.

    GlyphCatalogue catalogue;
    EXPECT_FALSE(catalogue.HasImages());
    catalogue.LoadGlyphImages(m_currentDirectory);
    // HasImages turns true after the load even though nearly every file is missing.
    EXPECT_TRUE(catalogue.HasImages());

    ASSERT_NE(catalogue.GlyphImage(1), nullptr);
    EXPECT_EQ(catalogue.GlyphImage(1)->GetLastStatus(), ImageStatus::Ok);
    EXPECT_EQ(CentreAfterDrawing(*catalogue.GlyphImage(1)), QColor(Qt::red));
    EXPECT_EQ(catalogue.GlyphImage(2034)->GetLastStatus(), ImageStatus::Ok);
    // Damaged and missing files still produce an image object, each with its own status; only the
    // gap ids get nullptr.
    EXPECT_EQ(catalogue.GlyphImage(2)->GetLastStatus(), ImageStatus::InvalidFormat);
    EXPECT_EQ(catalogue.GlyphImage(3)->GetLastStatus(), ImageStatus::FileNotReadable);
    // A failed picture draws nothing, so the canvas stays white.
    EXPECT_EQ(CentreAfterDrawing(*catalogue.GlyphImage(2)), QColor(Qt::white));

    int images = 0;
    // Missing files still yield objects, so the count matches the number of named ids, 2014,
    // rather than the two files that loaded.
    for (int id = 1; id <= 2034; ++id)
        images += catalogue.GlyphImage(id) != nullptr;
    EXPECT_EQ(images, 2014);
    for (const int id : kIdsWithoutGlyph)
        EXPECT_EQ(catalogue.GlyphImage(id), nullptr) << id;
    EXPECT_EQ(catalogue.GlyphImage(-1), nullptr);
}

TEST_F(GlyphCatalogueFolder, OutlineTextDropsLineEnds)
{
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"a\r\nb\r\n", "ab"},
        {"a\r\nb", "ab"},
        {"a\nb\n", "ab"},
        {"", ""},
        {"\r\n\n\r\n", ""},
        {"a\rb\r\n", "a\rb"}, // a CR inside a line is text
        {"a\r", "a\r"},       // so is one that ends the file with no LF after it
    };
    for (const auto& c : cases) {
        // The same file is overwritten for each case, and a new catalogue reads it, so no text
        // carries over from the case before.
        WriteFile(MetaFiles() / "lett_info.dat", c.file);
        GlyphCatalogue catalogue;
        catalogue.LoadGlyphOutlines(m_currentDirectory);
        // PrintToString shows the file's bytes escaped, which makes the CR and LF in a failing
        // case visible.
        EXPECT_EQ(catalogue.GlyphOutlines(), c.text) << testing::PrintToString(std::string(c.file));
    }
}

TEST_F(GlyphCatalogueFolder, WithoutMetaFilesEveryImageFailsAndTheRestLoads)
{
    GlyphCatalogue catalogue;
    // No MetaFiles folder exists here, so every read inside Load fails.
    catalogue.Load(m_currentDirectory);

    EXPECT_TRUE(catalogue.HasImages()); // so loading is not tried again
    for (const GlyphStemEntry& glyph : AllGlyphStems())
        ASSERT_EQ(catalogue.GlyphImage(glyph.id)->GetLastStatus(), ImageStatus::FileNotReadable) << glyph.id;
    EXPECT_EQ(catalogue.GlyphName(1), "\"aain01");
    EXPECT_EQ(catalogue.GlyphOutlines(), "");
}

TEST_F(GlyphCatalogueFolder, UnicodeCurrentDirectoryLongerThan260Characters)
{
    fs::path deep = m_currentDirectory;
    // A non-ASCII folder name is appended repeatedly until the path passes 300 UTF-16 units, well
    // beyond the 260-character length the test name refers to.
    while (deep.u16string().size() <= 300)
        deep /= fs::path(u8"\u062E\u0648\u0634\u0646\u0648\u06CC\u0633\u06CC-\u0646\u0633\u062A\u0639\u0644\u06CC\u0642");
    WriteSquareGlyph(deep / "MetaFiles" / "aain01.emf");
    // The outline line ends in CRLF, and the expectation below has it dropped.
    WriteFile(deep / "MetaFiles" / "lett_info.dat", "\"aain01 M0 0\r\n");

    GlyphCatalogue catalogue;
    catalogue.LoadGlyphImages(deep);
    catalogue.LoadGlyphOutlines(deep);
    EXPECT_EQ(catalogue.GlyphImage(1)->GetLastStatus(), ImageStatus::Ok);
    EXPECT_EQ(catalogue.GlyphOutlines(), "\"aain01 M0 0");
}

// The folder the build writes: every glyph's file reads and draws something.
TEST(GlyphCatalogueBuildFolder, EveryGlyphLoadsAndDraws)
{
    // KV_METAFILES_DIR is the path of the MetaFiles folder itself, and the loaders take the folder
    // above it, as they take m_currentDirectory in the fixture tests.
    const fs::path metaFiles = KV_METAFILES_DIR;
    GlyphCatalogue catalogue;
    catalogue.LoadGlyphImages(metaFiles.parent_path());
    catalogue.LoadGlyphOutlines(metaFiles.parent_path());

    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        const CImage* image = catalogue.GlyphImage(glyph.id);
        ASSERT_EQ(image->GetLastStatus(), ImageStatus::Ok) << glyph.stem << ": " << image->GetErrorText();
        QImage canvas(32, 32, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        image->Draw(painter, QRectF(0, 0, 32, 32));
        painter.end();
        // Counts non-white pixels, so a file that reads with status Ok but paints nothing still
        // fails the test.
        int inked = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inked += canvas.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(inked, 0) << glyph.stem;
    }
    // The outline text holds the quoted stem of glyph 1.
    EXPECT_NE(catalogue.GlyphOutlines().find("\"aain01"), std::string::npos);
}

// The start-up load, with the outline text read beside the pictures, gives
// what the three steps give one after another.
TEST(GlyphCatalogueBuildFolder, LoadGivesWhatTheStepsGive)
{
    const fs::path currentDirectory = fs::path(KV_METAFILES_DIR).parent_path();
    GlyphCatalogue stepByStep;
    stepByStep.LoadGlyphImages(currentDirectory);
    stepByStep.FillGlyphNames();
    stepByStep.LoadGlyphOutlines(currentDirectory);
    GlyphCatalogue atOnce;
    // Load runs the same three steps in one call, and every field compared below must match.
    atOnce.Load(currentDirectory);

    EXPECT_EQ(atOnce.Folder(), stepByStep.Folder());
    EXPECT_EQ(atOnce.LoadedImageCount(), stepByStep.LoadedImageCount());
    EXPECT_EQ(atOnce.GlyphOutlines(), stepByStep.GlyphOutlines());
    for (const GlyphStemEntry& glyph : AllGlyphStems()) {
        EXPECT_EQ(atOnce.GlyphName(glyph.id), stepByStep.GlyphName(glyph.id));
        // A picture that failed to read has no drawing, so the check is only that both catalogues
        // have one or both lack one.
        const EmfDrawing* a = atOnce.GlyphImage(glyph.id)->Drawing();
        const EmfDrawing* b = stepByStep.GlyphImage(glyph.id)->Drawing();
        ASSERT_EQ(a != nullptr, b != nullptr) << glyph.stem;
        if (a != nullptr) {
            // Frames and shape paths are compared one by one, because the two catalogues hold
            // separate image objects.
            EXPECT_EQ(a->frame, b->frame) << glyph.stem;
            ASSERT_EQ(a->shapes.size(), b->shapes.size()) << glyph.stem;
            for (std::size_t k = 0; k < a->shapes.size(); ++k)
                EXPECT_EQ(a->shapes[k].path, b->shapes[k].path) << glyph.stem;
        }
    }
}

} // namespace
