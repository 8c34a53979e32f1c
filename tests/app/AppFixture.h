#pragma once
// Starts of the real application object in a fresh settings folder, with
// message boxes and file dialogs answered from a script and recorded.
#include "tests/platform/ui/QtTestApplication.h"

#include "app/MyApp.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        ASSERT_TRUE(m_configDir.isValid() && m_documentsDir.isValid());
        qputenv("XDG_CONFIG_HOME", m_configDir.path().toUtf8());
        // Started where the glyph folder is, as the start command does.
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QFileInfo(QStringLiteral(KV_METAFILES_DIR)).absolutePath()));
        m_previousMessageHook = SetMessageBoxHook([this](const QString& text, unsigned) {
            m_messages << text;
            if (m_answers.empty())
                return IDNO;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
        m_previousDialogHook = SetFileDialogHook([this](const FileDialogRequest& request) {
            m_dialogs.push_back(request);
            std::optional<QString> chosen;
            if (!m_chosenFiles.empty()) {
                chosen = m_chosenFiles.front();
                m_chosenFiles.pop_front();
            }
            return chosen;
        });
    }

    void TearDown() override
    {
        Stop();
        QDir::setCurrent(m_previousDir);
        SetMessageBoxHook(m_previousMessageHook);
        SetFileDialogHook(m_previousDialogHook);
    }

    // One start of the program with these arguments; InitInstance's result.
    bool Start(const QStringList& arguments = {})
    {
        Stop();
        m_app = std::make_unique<CMyApp>();
        m_app->m_arguments = arguments;
        const bool started = m_app->InitInstance();
        if (!started && m_app->m_pMainWnd)
            delete m_app->m_pMainWnd->GetWindow();
        return started;
    }

    // The end of a start: the main window closes (questions answered No),
    // then ExitInstance.
    void Stop()
    {
        if (!m_app)
            return;
        if (m_app->m_pMainWnd)
            m_app->m_pMainWnd->GetWindow()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        EXPECT_EQ(m_app->ExitInstance(), 0);
        m_app.reset();
    }

    QString SettingsFile() const { return m_configDir.filePath("Varselind/Varselind.ini"); }
    QVariant StoredLaunchCount() const
    {
        return QSettings(SettingsFile(), QSettings::IniFormat).value("qrv/launch_count");
    }
    void StoreLaunchCount(int count)
    {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.setValue("qrv/launch_count", count);
    }
    QString DocumentPath(const QString& name) const { return m_documentsDir.filePath(name); }

    QString m_previousDir;
    QTemporaryDir m_configDir;
    QTemporaryDir m_documentsDir;
    std::unique_ptr<CMyApp> m_app;
    MessageBoxHook m_previousMessageHook;
    FileDialogHook m_previousDialogHook;
    QStringList m_messages;
    std::deque<int> m_answers;               // message-box answers, IDNO when none is left
    std::deque<QString> m_chosenFiles;       // file-dialog answers, cancel when none is left
    std::vector<FileDialogRequest> m_dialogs;
};
