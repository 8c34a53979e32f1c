#include "UiFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>

TEST_F(UiTest, SettingsLiveInAnIniFileUnderTheConfigurationFolder)
{
    m_resources.strings.push_back({57344, "Editor"});
    m_app->SetRegistryKey("Maker");
    const QString expected = QDir(m_configDir.path()).filePath("Maker/Editor.ini");
    EXPECT_EQ(m_app->GetProfileFile(), expected);

    EXPECT_EQ(m_app->GetProfileInt("qrv", "launch_count", 1), 1);
    m_app->WriteProfileInt("qrv", "launch_count", -5);
    m_app->WriteInt("ApplicationLook", 210);
    ASSERT_TRUE(QFile::exists(expected));

    QSettings file(expected, QSettings::IniFormat);
    EXPECT_EQ(file.value("qrv/launch_count").toInt(), -5);
    EXPECT_EQ(file.value("Workspace/ApplicationLook").toInt(), 210);

    // A value that is not a number reads as the default.
    file.setValue("qrv/exprt_q", "many");
    file.sync();
    TestApp second;
    second.m_pszAppName = "Editor";
    second.SetRegistryKey("Maker");
    EXPECT_EQ(second.GetProfileInt("qrv", "launch_count", 1), -5);
    EXPECT_EQ(second.GetProfileInt("qrv", "exprt_q", 400), 400);
    EXPECT_EQ(second.GetInt("ApplicationLook", 0), 210);
}

TEST_F(UiTest, RecentFileListKeepsTheNewestFourWithoutRepeats)
{
    m_app->SetRegistryKey("Maker");
    m_app->LoadStdProfileSettings(4);
    for (const char* path : {"/a.kvel", "/b.kvel", "/c.kvel", "/a.kvel", "/d.kvel", "/e.kvel"})
        m_app->AddToRecentFileList(path);
    const QStringList expected{"/e.kvel", "/d.kvel", "/a.kvel", "/c.kvel"};
    EXPECT_EQ(m_app->GetRecentFiles(), expected);

    TestApp second;
    second.SetRegistryKey("Maker");
    second.LoadStdProfileSettings(4);
    EXPECT_EQ(second.GetRecentFiles(), expected);
}
