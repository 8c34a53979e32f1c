/*
 * Starts and stops the application through the AppTest fixture and checks what each start leaves
 * behind: the number of open documents, the launch counter kept in the settings, the frame and
 * child windows, the File menu keys, the context menu and the message when no glyphs are found.
 * Each case calls Start, inspects m_app, m_messages or m_dialogs, then calls Stop. Cases that
 * depend on the counter remove the settings file first, so they begin from a true first start.
 */
#include "AppFixture.h"

#include "frame/MainFrame.h"
#include "platform/ui/CContextMenuManager.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CMDIChildWndEx.h"

#include <QFile>
#include <QMdiArea>
#include <QTest>

namespace {

std::size_t OpenDocuments(const CMyApp& app)
{
    // The count comes from the documents listed by the application's document template.
    return app.GetDocTemplate()->GetDocuments().size();
}

// A document without words: its word count 0.
void WriteEmptyDocument(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The write must return 4, the whole buffer, or the test stops before the file is used.
    ASSERT_EQ(file.write(QByteArray(4, '\0')), 4);
}

} // namespace

TEST_F(AppTest, FirstTwoPlainStartsOpenNoDocumentAndTheCounterGrowsEachStart)
{
    // The settings begin empty, so the stored counter reads 2, 3 and 4 after the three starts.
    // Only the start that finds 3 already stored opens an empty document.
    const std::size_t expectedDocuments[] = {0, 0, 1};
    for (int start = 0; start < 3; ++start) {
        ASSERT_TRUE(Start());
        EXPECT_EQ(OpenDocuments(*m_app), expectedDocuments[start]) << "start " << start + 1;
        EXPECT_EQ(StoredLaunchCount().toInt(), start + 2) << "start " << start + 1;
        // dynamic_cast yields null if the main window is not a CMainFrame, and the ASSERT then
        // ends the test.
        auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isMaximized());
        // Stop keeps the settings file, which is why the counter carries over to the next start.
        Stop();
    }
}

TEST_F(AppTest, StoredCounterAndCommandLine)
{
    struct Case {
        std::optional<int> stored;
        bool withFile;
        std::size_t documents;
        int storedAfter;
    };
    // The stored value is raised by one on each start, whatever its sign. Without a file, a start
    // opens an empty document for stored 3 and 100000 but not for 2, 0 or -7. For example, 2 gives
    // 3 and no document, while 3 gives 4 and one document.
    const Case cases[] = {
        {0, false, 0, 1},       // zero and below suppress the empty document too
        {-7, false, 0, -6},
        {std::nullopt, true, 1, 2}, // a file opens even on the first start
        {2, false, 0, 3},
        {3, false, 1, 4},
        {100000, false, 1, 100001}, // no upper bound
    };
    const QString file = DocumentPath("empty.kvel");
    WriteEmptyDocument(file);
    for (const Case& c : cases) {
        // Removing the settings makes the nullopt case a start with no stored counter.
        QFile::remove(SettingsFile());
        if (c.stored)
            StoreLaunchCount(*c.stored);
        ASSERT_TRUE(Start(c.withFile ? QStringList{file} : QStringList{}));
        // -999 only labels the case with no stored value in failure output.
        EXPECT_EQ(OpenDocuments(*m_app), c.documents) << c.stored.value_or(-999);
        EXPECT_EQ(StoredLaunchCount().toInt(), c.storedAfter);
        Stop();
    }
}

TEST_F(AppTest, StartWithAMissingFileFailsButStillCounts)
{
    // The start fails, yet the counter has already been written, 2 from empty settings, and
    // exactly one message names the file.
    EXPECT_FALSE(Start({DocumentPath("missing.kvel")}));
    EXPECT_EQ(StoredLaunchCount().toInt(), 2);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages.front().contains("missing.kvel")) << m_messages.front().toStdString();
}

TEST_F(AppTest, OpenedDocumentWindowIsATabCaptionedByTheViewNotTheFile)
{
    const QString file = DocumentPath("letter.kvel");
    WriteEmptyDocument(file);
    ASSERT_TRUE(Start({file}));
    auto* frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
    CMDIChildWndEx* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    // The child window carries the view's caption. The frame title with the file name is set by
    // the idle update pass, so OnIdleUpdateCmdUI runs before it is read.
    EXPECT_EQ(child->windowTitle(), "MyVarselind");
    EXPECT_EQ(frame->GetMdiArea()->viewMode(), QMdiArea::TabbedView);
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(frame->windowTitle(), "Varselind - letter.kvel");
}

// The keys that the File menu shows run their commands whether a document
// window is open or not, and run them once.
TEST_F(AppTest, FileMenuKeysRunTheirCommandsWithAndWithoutADocument)
{
    struct Case {
        bool withDocument;
        Qt::Key key;
        std::size_t documents; // open afterwards
        std::size_t dialogs;   // file dialogs shown
    };
    // Removing the settings lets no document open by itself. Ctrl+N then adds exactly one document
    // and Ctrl+O shows exactly one file dialog, with or without a document window.
    const Case cases[] = {
        {false, Qt::Key_N, 1, 0}, // a plain first start shows the main frame's own menu
        {false, Qt::Key_O, 0, 1},
        {true, Qt::Key_N, 2, 0},
        {true, Qt::Key_O, 1, 1},
    };
    for (const Case& c : cases) {
        QFile::remove(SettingsFile()); // a first start: no document
        ASSERT_TRUE(Start());
        if (c.withDocument)
            m_app->OnFileNew();
        ASSERT_EQ(OpenDocuments(*m_app), c.withDocument ? 1u : 0u);
        QWidget* window = m_app->m_pMainWnd->GetWindow();
        window->activateWindow();
        // Key clicks reach shortcuts only in the active window, so the test waits until it is
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Cleared so that only the dialogs shown by this key press are counted.
        m_dialogs.clear();
        QTest::keyClick(window, c.key, Qt::ControlModifier);
        const std::string what = QKeySequence(Qt::ControlModifier | c.key).toString().toStdString()
                                 + (c.withDocument ? " with a document" : " without a document");
        EXPECT_EQ(OpenDocuments(*m_app), c.documents) << what;
        EXPECT_EQ(m_dialogs.size(), c.dialogs) << what;
        Stop();
    }
}

TEST_F(AppTest, ContextMenuIsRegisteredWhileTheFrameLoads)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_app->GetContextMenuManager()->GetMenuByName("Edit"), 119u);
}

// The glyph folder is MetaFiles in the current folder at start-up; without a
// glyph in it the editor says where it looked and starts all the same.
TEST_F(AppTest, StartWithoutGlyphsNamesTheFolderItLookedIn)
{
    ASSERT_TRUE(Start());
    // A start from the usual folder is the baseline, and it reports nothing.
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    Stop();

    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The first pass has no MetaFiles folder at all and the second an empty one. Both must give
    // one message naming the absolute MetaFiles path under the current folder, and the start still
    // succeeds.
    for (const bool withEmptyFolder : {false, true}) {
        if (withEmptyFolder) {
            ASSERT_TRUE(QDir(empty.path()).mkdir(QStringLiteral("MetaFiles")));
        }
        m_messages.clear();
        // The glyph folder is read from the current folder at start-up, so changing it before
        // Start moves the lookup.
        ASSERT_TRUE(QDir::setCurrent(empty.path()));
        ASSERT_TRUE(Start()) << withEmptyFolder;
        ASSERT_EQ(m_messages.size(), 1) << withEmptyFolder;
        EXPECT_TRUE(m_messages.front().contains(QDir(empty.path()).filePath(QStringLiteral("MetaFiles"))))
            << m_messages.front().toStdString();
        EXPECT_NE(m_app->m_pMainWnd, nullptr);
        Stop();
    }
}
