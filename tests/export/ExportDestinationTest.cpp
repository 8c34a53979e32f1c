/*
 * Checks the export destination helpers: the stamp made from a broken-down time, a file name in a
 * folder that no existing file already uses, made by adding a counter, creating the export folder
 * or returning a message when that fails, and the default folder under HOME. FixedTime gives every
 * test the same time, and Touch puts placeholder files in the way so the name search has to step
 * past them.
 */
#include "export/ExportDestination.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// tm_year counts from 1900 and tm_mon counts from zero, so the month in the stamp reads one higher
// than the field.
std::tm FixedTime()
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 13;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    return t;
}

// Writes a few bytes so the path exists; the next StampedExportPath call must then pick a
// different name.
void Touch(const fs::path& path)
{
    std::ofstream(path) << "old";
}

TEST(ExportStamp, IsTwelveDigitsOfTheLocalTime)
{
    EXPECT_EQ(ExportStamp(FixedTime()), "261213090507");
}

TEST(StampedExportPath, NumbersExportsOfTheSameSecond)
{
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path first = StampedExportPath(folder, FixedTime(), ".png");
    EXPECT_EQ(first, folder / "Varselind-261213090507.png");
    // While the plain name is taken, the counter starts at -2 and then rises to -3 for a third
    // file in the same second.
    Touch(first);
    const fs::path second = StampedExportPath(folder, FixedTime(), ".png");
    EXPECT_EQ(second, folder / "Varselind-261213090507-2.png");
    Touch(second);
    EXPECT_EQ(StampedExportPath(folder, FixedTime(), ".png"), folder / "Varselind-261213090507-3.png");
    // Another extension is another name.
    EXPECT_EQ(StampedExportPath(folder, FixedTime(), ".svg"), folder / "Varselind-261213090507.svg");
}

TEST(EnsureExportFolder, MakesTheFolderOrSaysWhyNot)
{
    QTemporaryDir dir;
    const fs::path folder = fs::path(dir.path().toStdString()) / "deep" / "VarselindExport";
    EXPECT_EQ(EnsureExportFolder(folder, folder / "a.png"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(EnsureExportFolder(folder, folder / "a.png"), std::nullopt) << "an existing folder is fine";

    // A plain file stands where the folder should go, so creating the folder fails. The message
    // names both the target file and the quoted folder path.
    const fs::path blocked = fs::path(dir.path().toStdString()) / "blocked";
    Touch(blocked);
    const std::optional<std::string> message = EnsureExportFolder(blocked, blocked / "b.svg");
    ASSERT_TRUE(message.has_value()) << "a file in the folder's place";
    EXPECT_NE(message->find((blocked / "b.svg").string()), std::string::npos) << *message;
    EXPECT_NE(message->find("\"" + blocked.string() + "\""), std::string::npos) << *message;
}

TEST(DefaultExportFolder, IsInTheHomeFolder)
{
    // The test fails outright if HOME is unset, rather than comparing against some other folder.
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(DefaultExportFolder(), fs::path(home) / "VarselindExport");
}

} // namespace
