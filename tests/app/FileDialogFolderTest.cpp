// Where the real file dialogs start: in the folder of the last file chosen
// in a dialog of their kind (documents: Open and Save As; the page exports),
// across a restart, and else in the home folder, never in the folder the
// program was started from.
#include "EditorFixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <functional>

namespace {

struct DialogStep {
    const char* what;
    std::function<void()> open; // runs the command that shows the dialog
    QString startsIn;
    QString choose; // the file chosen there; empty: the dialog is cancelled
};

} // namespace

class FileDialogFolderTest : public EditorTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(m_home.isValid() && m_elsewhere.isValid());
        m_previousHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toUtf8());
        SetFileDialogHook({}); // the real dialogs, answered below
        StartEditor();
    }

    void TearDown() override
    {
        AppTest::TearDown();
        qputenv("HOME", m_previousHome);
    }

    // Runs step.open; the dialog it shows is read as it opens, then answered.
    void Run(const DialogStep& step)
    {
        SCOPED_TRACE(step.what);
        QString shownFolder;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            shownFolder = dialog->directory().absolutePath();
            if (step.choose.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(step.choose);
            QMetaObject::invokeMethod(dialog, "accept"); // protected in QFileDialog
        });
        step.open();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shownFolder.toStdString(), step.startsIn.toStdString());
        if (!step.choose.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(step.choose)) << step.choose.toStdString();
        }
    }

    QTemporaryDir m_home;
    QTemporaryDir m_elsewhere;
    QByteArray m_previousHome;
};

TEST_F(FileDialogFolderTest, DialogsStartWhereTheirKindLastChoseAFile)
{
    const QString home = m_home.path();
    const QString documents = m_elsewhere.filePath("documents");
    const QString pictures = m_elsewhere.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(pictures));
    const auto open = [this] { m_app->OnFileOpen(); };
    const auto saveAs = [this] { ActiveDocument()->OnFileSaveAs(); };
    const auto exportSvg = [this] { ActiveView()->OnExportSvg(); };

    const DialogStep firstRun[] = {
        {"Open, nothing chosen yet", open, home, {}},
        {"Save As, nothing chosen yet", saveAs, home, documents + "/first.kvel"},
        {"Open after Save As", open, documents, documents + "/first.kvel"},
        {"Save As after Open", saveAs, documents, {}},
        {"an export: its own kind", exportSvg, home, pictures + "/page.svg"},
        {"the next export", exportSvg, pictures, {}},
        {"Open after the exports", open, documents, {}},
    };
    for (const DialogStep& step : firstRun)
        Run(step);

    // The folders are kept in the settings.
    StartEditor();
    Run({"Open after a restart", open, documents, {}});
    Run({"an export after a restart", exportSvg, pictures, {}});

    // A folder that is gone: the home folder again.
    ASSERT_TRUE(QDir(documents).removeRecursively());
    Run({"Open once its folder is gone", open, home, {}});
}
