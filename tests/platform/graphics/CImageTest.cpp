// Loading an image from a file: the status of each kind of failure, Unicode
// paths of any length, and that a failed image draws nothing.
#include "platform/graphics/CImage.h"
#include "tests/platform/graphics/EmfTestFile.h"
#include "tests/platform/graphics/RenderedImage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

class CImageFiles : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps concurrent test processes apart.
        m_folder = fs::temp_directory_path() / ("kv-cimage-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Creates any missing parent folders first, so nested names such as the long Unicode path
    // work.
    fs::path Write(const fs::path& name, const std::vector<std::byte>& bytes)
    {
        const fs::path path = m_folder / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    // Makes a named pipe that no one ever opens for writing, so a loader that waited on it would
    // block.
    fs::path Pipe(const fs::path& name)
    {
        const fs::path path = m_folder / name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }

    // A 20 × 20 metafile filled all over with one solid colour, which the later test expects to
    // render red.
    static std::vector<std::byte> RedSquare()
    {
        EmfTestFile file(20, 20);
        file.SolidBrush(1, 0xFF0000).FilledPath({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
        return file.Bytes();
    }

    fs::path m_folder;
};

TEST_F(CImageFiles, StatusOfEachKindOfFile)
{
    // Pipe and Write run while the array is built, so every file exists before the loop loads it.
    const struct {
        const char* what;
        fs::path path;
        ImageStatus status;
    } cases[] = {
        {"missing file", m_folder / "absent.emf", ImageStatus::FileNotReadable},
        {"a folder", m_folder, ImageStatus::FileNotReadable},
        // Refused at once: nothing will ever write to it.
        {"a named pipe", Pipe("pipe.emf"), ImageStatus::FileNotReadable},
        {"empty file", Write("empty.emf", {}), ImageStatus::InvalidFormat},
        {"not a metafile", Write("text.emf", {std::byte('h'), std::byte('i')}), ImageStatus::InvalidFormat},
        {"a metafile", Write("square.emf", RedSquare()), ImageStatus::Ok},
    };
    for (const auto& c : cases) {
        const CImage image(c.path);
        EXPECT_EQ(image.GetLastStatus(), c.status) << c.what;
        // Error text is present exactly when the status is not Ok.
        EXPECT_EQ(image.GetErrorText().empty(), c.status == ImageStatus::Ok) << c.what;
    }
}

TEST_F(CImageFiles, UnicodePathLongerThan260Characters)
{
    // Persian folder names, nested past 260 characters in all.
    fs::path name;
    // Appends Persian folder names until the path has more than 300 UTF-16 units, well past the
    // classic 260-character Windows path limit.
    while (name.u16string().size() <= 300)
        name /= fs::path(u8"\u0645\u062A\u0646-\u0646\u0633\u062A\u0639\u0644\u06CC\u0642-\u067E\u0648\u0634\u0647");
    const fs::path path = Write(name / u8"\u062D\u0631\u0641.emf", RedSquare());
    ASSERT_GT(path.u16string().size(), 260u);

    const CImage image(path);
    // On failure, the loader's error text is printed.
    ASSERT_EQ(image.GetLastStatus(), ImageStatus::Ok) << image.GetErrorText();
    // The 20 × 20 square drawn into 10 × 10 covers the whole image, so the centre pixel must be
    // red.
    EXPECT_TRUE(Near(Render(image, QSize(10, 10)).pixelColor(5, 5), Qt::red));
}

TEST_F(CImageFiles, FailedImageDrawsNothing)
{
    std::vector<std::byte> cut = RedSquare();
    cut.resize(cut.size() - 20); // no end-of-file record
    const CImage image(Write("cut.emf", cut));
    ASSERT_EQ(image.GetLastStatus(), ImageStatus::InvalidFormat);
    const QImage rendered = Render(image, QSize(10, 10));
    // Every pixel keeps the white background, showing that nothing of the truncated metafile was
    // drawn.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(rendered.pixelColor(x, y), QColor(Qt::white));
}

} // namespace
