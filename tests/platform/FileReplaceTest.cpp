// Replacing a file that its user may not write: refused before anything is
// written, naming the cause; the file keeps its bytes and its mode.
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileReplaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device random;
        m_folder = fs::temp_directory_path() / ("kv-replace-test-" + std::to_string(random()));
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    // Writes content at path with exactly these permission bits.
    static void MakeFile(const std::string& path, const std::string& content, mode_t mode)
    {
        std::ofstream(path, std::ios::binary) << content;
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
    }

    static std::string Content(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static mode_t Mode(const std::string& path)
    {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    // The failure's text, or empty when the replacement succeeded.
    static std::string Replace(const std::string& path, const std::string& content)
    {
        try {
            ReplaceFileContent(path, content);
        } catch (const CFileException& error) {
            return error.what();
        }
        return {};
    }

    int FilesInFolder() const
    {
        return static_cast<int>(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }

    fs::path m_folder;
};

// A file without any write permission is read-only for every user, the
// administrator included, whose own permission check passes any file.
TEST_F(FileReplaceTest, AFileWithoutWritePermissionIsNotReplaced)
{
    const struct {
        mode_t mode;
        bool replaced;
    } cases[] = {
        {0444, false},
        {0400, false},
        {0000, false},
        {0644, true},
        {0600, true},
        {0755, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode));
        const std::string path = Path("picture.png");
        MakeFile(path, "old", c.mode);
        const std::string failure = Replace(path, "new");
        if (c.replaced) {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(Content(path), "new");
        } else {
            EXPECT_EQ(failure, "the file is read-only");
            ASSERT_EQ(chmod(path.c_str(), c.mode | 0400), 0); // to read it back
            EXPECT_EQ(Content(path), "old");
        }
        EXPECT_EQ(Mode(path), c.replaced ? c.mode : c.mode | 0400);
        EXPECT_EQ(FilesInFolder(), 1) << "no temporary file is left behind";
        fs::remove(path);
    }
}

// A plain user and a file of someone else's that has write permission for
// its owner only, in a folder where anyone may make files: the rename alone
// would replace it. Run in a child that becomes the user "nobody", so the
// test needs the administrator to start it.
TEST_F(FileReplaceTest, AFileThePlainUserMayNotWriteIsNotReplaced)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs to run as root, to make a file of another user's";
    const std::string path = Path("theirs.kvel");
    MakeFile(path, "old", 0644);
    ASSERT_EQ(chmod(m_folder.c_str(), 0777), 0); // writable by all, not sticky
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0)
            _exit(2);
        _exit(Replace(path, "new") == "the file is read-only" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: replaced or another failure; 2: could not become nobody";
    EXPECT_EQ(Content(path), "old");
    EXPECT_EQ(Mode(path), 0644u);
    EXPECT_EQ(FilesInFolder(), 1);
}

// A new file, or a path whose folder refuses, still fails or succeeds as
// before: the check is about an existing file only.
TEST_F(FileReplaceTest, ANewFileIsWrittenAndAMissingFolderIsReported)
{
    EXPECT_EQ(Replace(Path("new.svg"), "<svg/>"), "");
    EXPECT_EQ(Content(Path("new.svg")), "<svg/>");
    EXPECT_NE(Replace(Path("no-folder/new.svg"), "<svg/>"), "");
}

// A document opened through a symbolic link is saved into the file the link
// names, in that file's folder; the link stays a link.
TEST_F(FileReplaceTest, ALinkedFileIsReplacedThroughItsLink)
{
    fs::create_directories(m_folder / "documents");
    MakeFile(Path("documents/poem.kvel"), "old", 0640);
    fs::create_symlink("documents/poem.kvel", m_folder / "poem-link.kvel");

    EXPECT_EQ(Replace(Path("poem-link.kvel"), "new"), "");

    EXPECT_TRUE(fs::is_symlink(m_folder / "poem-link.kvel"));
    EXPECT_EQ(Content(Path("documents/poem.kvel")), "new");
    EXPECT_EQ(Mode(Path("documents/poem.kvel")), 0640u);
    EXPECT_EQ(FilesInFolder(), 2);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder / "documents"), fs::directory_iterator()), 1);
}

} // namespace
