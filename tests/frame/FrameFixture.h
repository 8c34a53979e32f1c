#pragma once
// One main frame of the real application object, made in a fresh settings
// folder and in an empty current folder, so the catalogue loads quickly
// (every picture fails) unless a test moves to the glyph folder.
#include "tests/platform/ui/QtTestApplication.h"

#include "app/MyApp.h"
#include "frame/MainFrame.h"
#include "platform/ui/CMFCToolBarComboBoxButton.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(m_configDir.isValid() && m_workDir.isValid());
        m_previousDir = QDir::currentPath();
        QDir::setCurrent(m_workDir.path());
        qputenv("XDG_CONFIG_HOME", m_configDir.path().toUtf8());
        m_app = std::make_unique<CMyApp>();
        m_app->SetRegistryKey(QStringLiteral("Varselind"));
        m_app->InitContextMenuManager();
    }

    void TearDown() override
    {
        DestroyFrame();
        m_app.reset();
        QDir::setCurrent(m_previousDir);
    }

    // Makes and loads the main frame as start-up does.
    CMainFrame& MakeFrame()
    {
        DestroyFrame();
        m_frame = new CMainFrame(m_app->m_appLook);
        EXPECT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        m_app->m_pMainWnd = m_frame;
        return *m_frame;
    }

    void DestroyFrame()
    {
        delete m_frame;
        m_frame = nullptr;
        m_app->m_pMainWnd = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString SettingsFile() const { return m_configDir.filePath("Varselind/Varselind.ini"); }
    QVariant Stored(const QString& key) const { return QSettings(SettingsFile(), QSettings::IniFormat).value(key); }
    void Store(const QString& key, const QVariant& value)
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue(key, value);
    }

    QTemporaryDir m_configDir;
    QTemporaryDir m_workDir; // the current folder: no glyph files in it
    QString m_previousDir;
    std::unique_ptr<CMyApp> m_app;
    CMainFrame* m_frame = nullptr;
};

// The entries of a combo box as one text, "10 20 ... +60".
inline QString Entries(const CMFCToolBarComboBoxButton& combo)
{
    QStringList entries;
    for (int i = 0; i < combo.GetCount(); ++i)
        entries << combo.GetItem(i);
    return entries.join(u' ');
}
