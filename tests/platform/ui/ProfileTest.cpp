/*
 * Checks the settings store: where its ini file lives, that values one application object writes
 * are read by a fresh one, the recent file list, and how stored text turns into a bounded whole
 * number. The fixture points XDG_CONFIG_HOME at a new temporary folder for each test, so each test
 * starts from an empty store.
 */
#include "UiFixture.h"

#include "platform/ui/SettingNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <climits>

TEST_F(UiTest, SettingsLiveInAnIniFileUnderTheConfigurationFolder)
{
    m_resources.strings.push_back({57344, "Editor"});
    m_app->SetRegistryKey("Maker");
    // The path is the configuration folder, then the registry key as a folder, then Editor.ini.
    const QString expected = QDir(m_configDir.path()).filePath("Maker/Editor.ini");
    EXPECT_EQ(m_app->GetProfileFile(), expected);

    EXPECT_EQ(m_app->GetProfileInt("qrv", "launch_count", 1, INT_MIN, INT_MAX), 1);
    m_app->WriteProfileInt("qrv", "launch_count", -5);
    m_app->WriteInt("ApplicationLook", 210);
    QCoreApplication::processEvents(); // the file follows from the event loop
    ASSERT_TRUE(QFile::exists(expected));

    QSettings file(expected, QSettings::IniFormat);
    EXPECT_EQ(file.value("qrv/launch_count").toInt(), -5);
    EXPECT_EQ(file.value("Workspace/ApplicationLook").toInt(), 210);

    // A value that is not a number reads as the default.
    file.setValue("qrv/exprt_q", "many");
    file.sync();
    // A second application with the same name and key reads the same file, so what it reads shows
    // what the first wrote.
    TestApp second;
    second.m_pszAppName = "Editor";
    second.SetRegistryKey("Maker");
    EXPECT_EQ(second.GetProfileInt("qrv", "launch_count", 1, INT_MIN, INT_MAX), -5);
    EXPECT_EQ(second.GetProfileInt("qrv", "exprt_q", 400, INT_MIN, INT_MAX), 400);
    // 210 lies within 205 to 219, so the stored value comes back rather than the default 0.
    EXPECT_EQ(second.GetInt("ApplicationLook", 0, 205, 219), 210);
}

TEST_F(UiTest, RecentFileListKeepsTheNewestFourWithoutRepeats)
{
    m_app->SetRegistryKey("Maker");
    m_app->LoadStdProfileSettings(4);
    for (const char* path : {"/a.kvel", "/b.kvel", "/c.kvel", "/a.kvel", "/d.kvel", "/e.kvel"})
        m_app->AddToRecentFileList(path);
    // Adding a again moves it to the front, d and e push it back to third, and b falls off as the
    // fifth entry.
    const QStringList expected{"/e.kvel", "/d.kvel", "/a.kvel", "/c.kvel"};
    EXPECT_EQ(m_app->GetRecentFiles(), expected);

    TestApp second;
    second.SetRegistryKey("Maker");
    second.LoadStdProfileSettings(4);
    EXPECT_EQ(second.GetRecentFiles(), expected);
}

// What the readers of whole numbers take: the value as stored, or nothing
// (the reader's default) when it is no whole number or outside their range.
TEST_F(UiTest, SettingNumbersAreWholeNumbersInTheirRange)
{
    struct Case {
        const char* stored;
        std::optional<int> read; // from the range -10 to 16384
    };
    const Case cases[] = {
        {"16384", 16384},
        {"-10", -10},
        {" 42 ", 42},
        {"+7", 7},
        {"16385", std::nullopt},
        {"-11", std::nullopt},
        {"2147483647", std::nullopt},
        {"4294967338", std::nullopt}, // 42 beyond 32 bits
        {"99999999999999999999", std::nullopt},
        {"1e3", std::nullopt},
        {"12.0", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"nan", std::nullopt},
    };
    m_app->SetRegistryKey("Maker");
    for (const Case& c : cases) {
        // Each case is checked twice: directly, and stored as text then read through
        // GetProfileInt, where no value means the default 99.
        EXPECT_EQ(BoundedSettingInt(QString::fromLatin1(c.stored), -10, 16384), c.read) << c.stored;
        m_app->WriteProfileString("qrv", "n", QString::fromLatin1(c.stored));
        EXPECT_EQ(m_app->GetProfileInt("qrv", "n", 99, -10, 16384), c.read.value_or(99)) << c.stored;
    }
    // The ends of int: INT_MIN itself reads, one below it does not.
    EXPECT_EQ(BoundedSettingInt(QStringLiteral("-2147483648"), INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(BoundedSettingInt(QStringLiteral("-2147483649"), INT_MIN, INT_MAX), std::nullopt);
}
