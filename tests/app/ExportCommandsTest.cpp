#include "EditorFixture.h"

#include "engine/GlyphMetricsTable.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/ProgressWindow.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/ShellOpen.h"
#include "res/ResourceIds.h"
#include "export/PngExport.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// What a look at the shown progress window saw.
struct ProgressSight {
    qint64 done = 0;
    qint64 total = 0;
    bool modal = false;      // it is the window that blocks the others
    bool viewPainted = false; // the view was painted since the export began
};

// Looks for a shown progress window every 20 ms while the events run (an
// export lets them run only once its window shows), and may act on it.
class ProgressProbe : public QObject {
public:
    explicit ProgressProbe(QWidget& view, std::function<void(QProgressDialog&)> act = {})
        : m_view(view), m_act(std::move(act))
    {
        view.installEventFilter(this);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Look(); });
        m_timer.start(20);
    }
    ~ProgressProbe() override { SetProgressWindowDelay(m_delay); }

    static QProgressDialog* Shown()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QProgressDialog*>(window); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    std::vector<ProgressSight> seen;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_view && event->type() == QEvent::Paint)
            m_viewPainted = true;
        return false;
    }

    void Look()
    {
        QProgressDialog* dialog = Shown();
        if (!dialog)
            return;
        static const QRegularExpression count(QStringLiteral("^(\\d+) of (\\d+) "));
        const QRegularExpressionMatch numbers = count.match(dialog->labelText());
        seen.push_back({numbers.captured(1).toLongLong(), numbers.captured(2).toLongLong(),
                        QApplication::activeModalWidget() == dialog, m_viewPainted});
        if (m_act)
            m_act(*dialog);
    }

    QWidget& m_view;
    std::function<void(QProgressDialog&)> m_act;
    // The window shows at the export's first step, however fast the machine.
    int m_delay = SetProgressWindowDelay(0);
    QTimer m_timer;
    bool m_viewPainted = false;
};

// 2,000 words of three letters in rows over a 1400 by 800 page.
void AddFullPage(CArray<Word*, Word*>& words)
{
    for (int n = 0; n < 2000; ++n) {
        auto* word = new Word;
        for (int i = 0; i < 3; ++i) {
            auto* letter = new Letters;
            letter->m_glyph = 1 + (n * 3 + i) % 1700;
            letter->m_size = 0.04f;
            letter->m_metrics = GetGlyphMetrics(letter->m_glyph, 0.04f);
            letter->m_x = 20.0f + (n % 50) * 26.0f + i * 7.0f;
            letter->m_y = 20.0f + (n / 50) * 19.0f;
            word->m_letters.Add(letter);
        }
        words.Add(word);
    }
}

} // namespace

class ExportCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(m_exportDir.isValid());
        m_folder = m_exportDir.filePath("VarselindExport");
        QSettings(SettingsFile(), QSettings::IniFormat).setValue("qrv/export_folder", m_folder);
        StartEditor();
        m_view = ActiveView();
        ASSERT_NE(m_view, nullptr);
        m_previousShellHook = SetShellOpenHook([this](const QString& path) {
            m_opened << path;
            return m_openSucceeds;
        });
        // One selected letter.
        auto* letter = new Letters;
        letter->m_glyph = 1;
        letter->m_x = 100;
        letter->m_y = 100;
        letter->m_size = 0.04f;
        letter->m_metrics = GetGlyphMetrics(1, 0.04f);
        letter->m_selected = true;
        auto* word = new Word;
        word->m_letters.Add(letter);
        m_view->m_words.Add(word);
        m_view->m_hasSelection = true;
    }

    void TearDown() override
    {
        SetShellOpenHook(m_previousShellHook);
        AppTest::TearDown();
    }

    bool Run(unsigned id) { return ExecuteCommand(*m_frame, id); }
    QStringList Exported(const QString& pattern) const
    {
        return QDir(m_folder).entryList({pattern}, QDir::Files, QDir::Name);
    }

    QTemporaryDir m_exportDir;
    QString m_folder;
    CMyView* m_view = nullptr;
    ShellOpenHook m_previousShellHook;
    QStringList m_opened;
    bool m_openSucceeds = true;
};

TEST_F(ExportCommandsTest, SelectionExportsWriteStampedFilesAndThenOpenTheFolder)
{
    for (const unsigned id : {ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_SVG})
        EXPECT_TRUE(Run(id)) << id;
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    for (const char* extension : {"png", "emf", "svg"}) {
        const QStringList files = Exported(QStringLiteral("Varselind-*.%1").arg(extension));
        ASSERT_EQ(files.size(), 1) << extension;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Varselind-\\d{12}\\.%1$").arg(extension))
                        .match(files.front()).hasMatch())
            << files.front().toStdString();
    }
    EXPECT_EQ(m_opened, QStringList(3, m_folder));

    // Again, within the same second or not: a second file, never a replaced one.
    EXPECT_TRUE(Run(ID_EXPORT_SELECTION_SVG));
    EXPECT_EQ(Exported(QStringLiteral("Varselind-*.svg")).size(), 2);
}

// No program takes the folder (none is installed): the file is written all
// the same, and a message names the folder.
TEST_F(ExportCommandsTest, AFolderThatNoProgramOpensIsReportedWithItsPath)
{
    m_openSucceeds = false;
    EXPECT_TRUE(Run(ID_EXPORT_SELECTION_SVG));
    EXPECT_EQ(Exported(QStringLiteral("Varselind-*.svg")).size(), 1);
    EXPECT_EQ(m_opened, QStringList{m_folder});
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.front().contains(QStringLiteral("No program"))) << m_messages.front().toStdString();
    EXPECT_TRUE(m_messages.front().contains(m_folder)) << m_messages.front().toStdString();
}

TEST_F(ExportCommandsTest, SelectionExportsNeedASelection)
{
    m_view->m_hasSelection = false;
    for (const unsigned id : {ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_SVG}) {
        CCmdUI ui(id);
        m_view->OnUpdateNeedsSelection(&ui);
        EXPECT_FALSE(ui.IsEnabled()) << id;
    }
    m_view->OnExportSelectionSvg();
    EXPECT_FALSE(QDir(m_folder).exists());
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(ExportCommandsTest, AFolderThatCannotBeMadeIsReportedAndNothingOpens)
{
    WriteFileBytes(m_folder, "a file where the folder should be");
    m_view->OnExportSelectionPng();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.front().contains(QStringLiteral("\"%1\"").arg(m_folder))) << m_messages.front().toStdString();
    EXPECT_TRUE(m_opened.isEmpty());
}

TEST_F(ExportCommandsTest, PageExportDialogsNameEachPatternOnce)
{
    const std::pair<void (CMyView::*)(), QString> cases[] = {
        {&CMyView::OnExportPng, "PhotoShop (*.png);;All Files (*.*)"},
        {&CMyView::OnExportEmf, "PhotoShop (*.emf);;All Files (*.*)"},
        {&CMyView::OnExportSvg, "PhotoShop (*.svg);;All Files (*.*)"},
    };
    for (const auto& [command, filter] : cases) {
        m_dialogs.clear();
        (m_view->*command)(); // cancelled: no file chosen
        ASSERT_EQ(m_dialogs.size(), 1u);
        EXPECT_EQ(m_dialogs.front().filter, filter);
    }
}

TEST_F(ExportCommandsTest, PageExportsAskWhereAndBeforeReplacing)
{
    const QString path = m_exportDir.filePath("page.svg");
    m_chosenFiles.push_back(path);
    m_view->OnExportSvg();
    ASSERT_EQ(m_dialogs.size(), 1u);
    const FileDialogRequest& request = m_dialogs.front();
    EXPECT_FALSE(request.open);
    EXPECT_EQ(request.fileName, "DezuDudodir");
    EXPECT_EQ(request.defaultExt, "svg");
    EXPECT_TRUE(request.overwritePrompt);
    EXPECT_EQ(request.filter, "PhotoShop (*.svg);;All Files (*.*)");
    EXPECT_TRUE(FileBytes(path).startsWith("<svg xmlns = 'http://www.w3.org/2000/svg' width = '1400'"));
    EXPECT_TRUE(m_opened.isEmpty()) << "a page export opens no folder";

    // Cancelled: nothing asked further, nothing written.
    m_view->OnExportPng();
    EXPECT_EQ(m_dialogs.size(), 2u);
    EXPECT_FALSE(QFile::exists(m_exportDir.filePath("DezuDudodir.png")));
}

TEST_F(ExportCommandsTest, AFailedWriteShowsAMessageKeepsTheOldFileAndOpensNoFolder)
{
    const QString path = m_exportDir.filePath("old.png");
    WriteFileBytes(path, "the old picture");
    m_chosenFiles.push_back(path);
    {
        // Every file may grow to 64 bytes only, as on a full disk.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
        m_view->OnExportPng();
        m_view->OnExportSelectionEmf();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
    }
    ASSERT_EQ(m_messages.size(), 2);
    EXPECT_TRUE(m_messages[0].contains(QStringLiteral("\"%1\"").arg(path))) << m_messages[0].toStdString();
    EXPECT_TRUE(m_messages[1].contains(QStringLiteral("Varselind-"))) << m_messages[1].toStdString();
    EXPECT_EQ(FileBytes(path), "the old picture");
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(Exported(QStringLiteral("*")).isEmpty());
}

// An export folder set by hand to a path that cannot be a folder: a clear
// message naming it, no file, no folder opened, and the editor goes on.
TEST_F(ExportCommandsTest, ADamagedExportFolderSettingIsReported)
{
    const QString file = m_exportDir.filePath("a-file");
    WriteFileBytes(file, "not a folder");
    const QString folders[] = {
        m_exportDir.filePath(QString(300, u'x')), // a name longer than the file system takes
        file + QStringLiteral("/below-a-file"),
        QStringLiteral("/proc/no-folder-here"),
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        QSettings(SettingsFile(), QSettings::IniFormat).setValue("qrv/export_folder", folder);
        m_messages.clear();
        EXPECT_TRUE(Run(ID_EXPORT_SELECTION_PNG));
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages.front().contains(QStringLiteral("\"%1\"").arg(folder))) << m_messages.front().toStdString();
        EXPECT_TRUE(m_messages.front().contains(QStringLiteral("cannot be made"))) << m_messages.front().toStdString();
    }
    EXPECT_TRUE(m_opened.isEmpty());
}

// A page PNG of many bands (2,000 words at the top quality): a modal
// progress window shows the bands done rising, the view is painted while it
// shows, and the file is the one written without the window.
TEST_F(ExportCommandsTest, ALongExportShowsItsProgressAndWritesTheSameFile)
{
    AddFullPage(m_view->m_words);
    m_app->WriteProfileInt(QStringLiteral("qrv"), QStringLiteral("exprt_q"), 1000);
    const QString path = m_exportDir.filePath("page.png");
    m_chosenFiles.push_back(path);
    m_view->viewport()->update(); // as where the save dialog stood
    std::vector<ProgressSight> seen;
    {
        ProgressProbe probe(*m_view->viewport());
        m_view->OnExportPng();
        seen = probe.seen;
    }
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    EXPECT_EQ(ProgressProbe::Shown(), nullptr) << "the window is gone with the export";
    ASSERT_GE(seen.size(), 2u) << "no progress window showed";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i].modal) << i;
        EXPECT_GT(seen[i].total, 1) << i;
        EXPECT_LE(seen[i].done, seen[i].total) << i;
        if (i > 0) {
            EXPECT_GE(seen[i].done, seen[i - 1].done) << i;
        }
    }
    EXPECT_LT(seen.front().done, seen.back().done) << "the count advances";
    EXPECT_TRUE(seen.back().viewPainted) << "the view was not painted during the export";

    const std::string plain = m_exportDir.filePath("plain.png").toStdString();
    ASSERT_TRUE(ExportPng(m_view->m_words, ExportScope::Page, m_frame->GetGlyphCatalogue(), 1000, plain).Succeeded());
    const QByteArray written = FileBytes(path);
    EXPECT_FALSE(written.isEmpty());
    EXPECT_TRUE(written == FileBytes(QString::fromStdString(plain))) << "the file differs from one without progress";
}

// Stopped from its progress window, by its button, Esc or its close box: the
// window stays (blocking the others) until the export has wound down, the
// old file is as it was, no temporary file is left and nothing is said.
TEST_F(ExportCommandsTest, AnExportStoppedFromItsProgressWindowLeavesTheOldFile)
{
    AddFullPage(m_view->m_words);
    m_app->WriteProfileInt(QStringLiteral("qrv"), QStringLiteral("exprt_q"), 1000);
    const QString path = m_exportDir.filePath("old.png");
    const std::pair<const char*, std::function<void(QProgressDialog&)>> stops[] = {
        {"Cancel", [](QProgressDialog& dialog) { dialog.findChild<QPushButton*>()->click(); }},
        {"Esc", [](QProgressDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](QProgressDialog& dialog) { dialog.close(); }},
    };
    for (const auto& [name, stop] : stops) {
        SCOPED_TRACE(name);
        WriteFileBytes(path, "the old picture");
        m_chosenFiles.push_back(path);
        int stopped = 0;
        bool stayed = false;
        {
            ProgressProbe probe(*m_view->viewport(), [&, &stop = stop](QProgressDialog& dialog) {
                if (stopped++ == 0) {
                    stop(dialog);
                    stayed = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
                }
            });
            m_view->OnExportPng();
        }
        EXPECT_GE(stopped, 1) << "no progress window showed";
        EXPECT_TRUE(stayed);
        EXPECT_EQ(ProgressProbe::Shown(), nullptr);
        EXPECT_EQ(FileBytes(path), "the old picture");
        EXPECT_EQ(QDir(m_exportDir.path()).entryList(QDir::Files), QStringList{"old.png"});
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    }
}
