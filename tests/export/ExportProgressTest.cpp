/*
 * Runs the PNG, EMF and SVG exports of one page through a progress callback. The fixture builds
 * forty one-letter words in two rows of twenty, with dots on the second row, in a new temporary
 * folder for each test. The first test checks that reports come on the calling thread, never fall,
 * end with done equal to total, and leave the output the same as an export without reports. It
 * also checks that the PNG plan needs at least three bands. The second test throws ExportCancelled
 * from the second report and checks that the old file survives and nothing else is left in the
 * folder.
 */
#include "export/EmfExport.h"
#include "export/ExportProgress.h"
#include "export/PicturePlan.h"
#include "export/PngBandWriter.h"
#include "export/PngExport.h"
#include "export/SvgExport.h"

#include "tests/export/ExportFixtures.h"
#include "tests/platform/ui/QtTestApplication.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Quality 1000 makes the page's PNG some twenty bands.
constexpr int kProgressQuality = 1000;

// One export of the page to path, with progress or without.
using PageExport = std::function<ExportResult(const CArray<Word*, Word*>&, const std::string&, const ExportProgress&)>;

// The name labels each trace and also serves as the file extension.
struct ProgressFormat {
    const char* name;
    PageExport write;
};

const ProgressFormat kProgressFormats[] = {
    {"PNG",
     [](const CArray<Word*, Word*>& words, const std::string& path, const ExportProgress& progress) {
         return ExportPng(words, ExportScope::Page, BuiltCatalogue(), kProgressQuality, path, progress);
     }},
    {"EMF",
     [](const CArray<Word*, Word*>& words, const std::string& path, const ExportProgress& progress) {
         return ExportEmf(words, ExportScope::Page, BuiltCatalogue(), kProgressQuality, path, progress);
     }},
    {"SVG",
     [](const CArray<Word*, Word*>& words, const std::string& path, const ExportProgress& progress) {
         // SVG takes a width and height of 1400 by 800 instead of a quality.
         return ExportSvg(words, ExportScope::Page, BuiltCatalogue(), 1400, 800, path, progress);
     }},
};

class ExportProgressTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(m_dir.isValid());
        // The test stops early if the built catalogue has no images.
        ASSERT_TRUE(BuiltCatalogue().HasImages());
        // Two lines of letters, the second with dots.
        for (int i = 0; i < 40; ++i) {
            Word& word = m_doc.AddWord();
            // x runs 10, 18 … 162 across each row, and y is 20 for the first row and 60 for the
            // second; the two glyphs alternate.
            Letters& letter = WordsFixture::AddLetter(word, i % 2 ? kAain : kAain2, 10.0f + 8.0f * (i % 20),
                                                      20.0f + 40.0f * (i / 20));
            if (i >= 20)
                WordsFixture::AddMark(letter, kDot, letter.m_x + 2, letter.m_y - 8);
        }
    }

    std::string Path(const std::string& name) const
    {
        return m_dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // Counts every entry in the temporary folder. After a cancel, the folder should hold only the
    // kept file.
    std::size_t FilesInFolder() const
    {
        const std::filesystem::directory_iterator files(m_dir.path().toStdString());
        return static_cast<std::size_t>(std::distance(begin(files), end(files)));
    }

    QTemporaryDir m_dir;
    WordsFixture m_doc;
};

// Every report comes on the thread that runs the export (the PNG's bands are
// drawn on several), done rises to total, and the file is byte for byte the
// one written without a report.
TEST_F(ExportProgressTest, ReportsRiseToTheWholeOnTheCallingThreadAndChangeNothing)
{
    for (const ProgressFormat& format : kProgressFormats) {
        SCOPED_TRACE(format.name);
        struct Report {
            std::int64_t done, total;
            std::thread::id thread;
        };
        std::vector<Report> reports;
        const std::string reported = Path(std::string("reported.") + format.name);
        ASSERT_TRUE(format.write(m_doc.words, reported, [&reports](std::int64_t done, std::int64_t total) {
                              reports.push_back({done, total, std::this_thread::get_id()});
                          }).Succeeded());
        const std::string plain = Path(std::string("plain.") + format.name);
        // An empty callback makes the export report nothing, which gives the reference bytes to
        // compare against.
        ASSERT_TRUE(format.write(m_doc.words, plain, {}).Succeeded());
        EXPECT_EQ(ReadFile(reported), ReadFile(plain));

        // At least two reports are needed for the first-below-last check to mean anything.
        ASSERT_GE(reports.size(), 2u);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].thread, std::this_thread::get_id()) << i;
            EXPECT_LE(reports[i].done, reports[i].total) << i;
            if (i > 0) {
                EXPECT_GE(reports[i].done, reports[i - 1].done) << i;
                EXPECT_GE(reports[i].total, reports[i - 1].total) << i;
            }
        }
        EXPECT_EQ(reports.back().done, reports.back().total);
        EXPECT_GT(reports.front().done, 0);
        EXPECT_LT(reports.front().done, reports.back().total) << "the reports advance";
    }
    // The PNG counts its bands: the page is drawn in several.
    const std::optional<PicturePlan> plan =
        PlanPicture(m_doc.words, ExportScope::Page, BuiltCatalogue(), kProgressQuality, kPagePngScale);
    ASSERT_TRUE(plan.has_value());
    const int rows = PngBandRows(plan->pixelWidth, plan->pixelHeight);
    // The band count rounds up: for example, a height of 100 with 40 rows per band gives
    // (100+39)/40 = 3.
    EXPECT_GE((plan->pixelHeight + rows - 1) / rows, 3);
}

// A report that throws ExportCancelled ends the export: the exception goes
// through, the old file is as it was and no temporary file is left.
TEST_F(ExportProgressTest, ACancelledExportLeavesTheOldFile)
{
    const std::string path = Path("kept");
    for (const ProgressFormat& format : kProgressFormats) {
        SCOPED_TRACE(format.name);
        // The file is truncated and rewritten for each format, so every format starts from the
        // same old content.
        std::ofstream(path, std::ios::trunc) << "the old picture";
        int reports = 0;
        EXPECT_THROW(format.write(m_doc.words, path,
                                  [&reports](std::int64_t, std::int64_t) {
                                      // The first report passes, and only the second throws, so
                                      // the cancel comes after the export has started.
                                      if (++reports == 2)
                                          throw ExportCancelled();
                                  }),
                     ExportCancelled);
        EXPECT_EQ(reports, 2);
        EXPECT_EQ(ReadFile(path), "the old picture");
        // Each test gets a fresh fixture and folder, so the only entry allowed here is the kept
        // file.
        EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";
    }
}

} // namespace
