/*
 * Runs the editor's File and app commands through the frame's command dispatch, as the menu would,
 * after a third start that left one empty document open. Before a command, a test sets
 * m_chosenFiles and m_answers; afterwards it reads m_dialogs and m_messages. Closing a window
 * posts a deferred delete, so tests flush those events before counting documents.
 */
#include "EditorFixture.h"

#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/StringConvert.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// An edit as the view makes one: a word appended, then one snapshot.
void AddWord(CMyView& view, int code)
{
    // The code is what comes back after a save and reopen; the New-Save-Open test checks 0x628 on
    // the reopened word.
    auto* letter = new Letters;
    letter->m_code = code;
    letter->m_glyph = 1;
    auto* word = new Word;
    word->m_letters.Add(letter);
    view.m_words.Add(word);
    // The tests that follow rely on this edit leaving the document modified, so that Save has
    // something to write and Close asks.
    view.PushUndoSnapshot();
}

} // namespace

class FileCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        // Base setup first. StartEditor then stores a launch count of 3 and starts, so each test
        // begins with one open empty document and m_frame set.
        AppTest::SetUp();
        StartEditor();
    }

    // The result is ExecuteCommand's. Tests read false as a command that did nothing, such as Save
    // on an unmodified new document.
    bool Run(unsigned id) { return ExecuteCommand(*m_frame, id); }
    std::size_t OpenDocuments() const { return m_app->GetDocTemplate()->GetDocuments().size(); }
};

TEST_F(FileCommandsTest, NewSaveSaveAsAndOpenThroughTheDocument)
{
    // The third start opened one empty document; New makes a second.
    ASSERT_TRUE(Run(ID_FILE_NEW));
    // One document from the start, plus one from New, gives 2.
    ASSERT_EQ(OpenDocuments(), 2u);
    EXPECT_EQ(ToQString(ActiveDocument()->GetTitle()), "MyKorvane2");
    EXPECT_FALSE(Run(ID_FILE_SAVE)) << "nothing to save yet";
    EXPECT_FALSE(Run(ID_FILE_SAVE_AS));

    AddWord(*ActiveView(), 0x628);
    EXPECT_TRUE(ActiveDocument()->IsModified());

    // Save of a new document asks for a name and adds the extension.
    m_chosenFiles = {DocumentPath("first")};
    // The chosen name "first" has no extension, so the file is written as first.kvel.
    ASSERT_TRUE(Run(ID_FILE_SAVE));
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_FALSE(m_dialogs[0].open);
    EXPECT_EQ(m_dialogs[0].title, "Save as a zenvarlok (*.kvel) file");
    EXPECT_EQ(m_dialogs[0].filter, "ZenvFile(*.kvel)");
    EXPECT_FALSE(m_dialogs[0].overwritePrompt) << "the document asks about replacing itself";
    EXPECT_TRUE(QFileInfo(DocumentPath("first.kvel")).size() > 4);
    EXPECT_FALSE(ActiveDocument()->IsModified());

    m_chosenFiles = {DocumentPath("second.kvel")};
    ASSERT_TRUE(Run(ID_FILE_SAVE_AS));
    EXPECT_TRUE(QFileInfo::exists(DocumentPath("second.kvel")));
    EXPECT_TRUE(m_messages.isEmpty());

    // Open: the framework's dialog offers all files, and the words come back.
    m_chosenFiles = {DocumentPath("first.kvel")};
    ASSERT_TRUE(Run(ID_FILE_OPEN));
    EXPECT_TRUE(m_dialogs.back().open);
    EXPECT_TRUE(m_dialogs.back().filter.isEmpty());
    // Two unsaved documents plus the opened file gives 3.
    ASSERT_EQ(OpenDocuments(), 3u);
    ASSERT_EQ(ActiveView()->m_words.GetSize(), 1);
    EXPECT_EQ(ActiveView()->m_words[0]->m_letters[0]->m_code, 0x628);
    EXPECT_EQ(ToQString(ActiveDocument()->GetTitle()), "first.kvel");
    EXPECT_EQ(m_app->GetRecentFiles().value(0), DocumentPath("first.kvel"));

    // Opening it again brings its window forward.
    CMyDoc* opened = ActiveDocument();
    ASSERT_TRUE(Run(ID_FILE_NEW));
    m_chosenFiles = {DocumentPath("first.kvel")};
    ASSERT_TRUE(Run(ID_FILE_OPEN));
    // Four documents are the three before plus the New. The second Open adds none; it activates
    // the document already holding the file.
    EXPECT_EQ(OpenDocuments(), 4u);
    EXPECT_EQ(ActiveDocument(), opened);
}

TEST_F(FileCommandsTest, ClosingAModifiedDocumentAsksAndSavesOnYes)
{
    CMyDoc* document = ActiveDocument();
    ASSERT_NE(document, nullptr);
    AddWord(*ActiveView(), 0x627);

    struct Step {
        int answer;
        std::optional<QString> chosenFile;
        bool stillOpen;
    };
    // Cancel keeps the window; Yes with the dialog cancelled keeps it too;
    // Yes with a name saves and closes.
    const Step steps[] = {
        {IDCANCEL, std::nullopt, true},
        {IDYES, std::nullopt, true},
        {IDYES, DocumentPath("closed"), false},
    };
    // Each step gets exactly one prompt. The single queued answer decides it, and a chosen file is
    // queued only when the step saves.
    for (const Step& step : steps) {
        m_messages.clear();
        m_answers = {step.answer};
        m_chosenFiles.clear();
        if (step.chosenFile)
            m_chosenFiles.push_back(*step.chosenFile);
        ASSERT_TRUE(Run(ID_FILE_CLOSE));
        // Without this flush, the closed window's document would still be counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_EQ(m_messages.front(), "Save changes to MyKorvane1?");
        EXPECT_EQ(OpenDocuments(), step.stillOpen ? 1u : 0u);
    }
    EXPECT_TRUE(QFileInfo(DocumentPath("closed.kvel")).size() > 4);
    // The last step closed the only document, so no child window is active.
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);
    EXPECT_FALSE(Run(ID_FILE_SAVE)) << "no document, no Save";
}

TEST_F(FileCommandsTest, ExitWithModifiedDocumentsAsksForEachAndCloses)
{
    ASSERT_TRUE(Run(ID_FILE_NEW));
    ASSERT_TRUE(Run(ID_FILE_NEW));
    for (CDocument* document : m_app->GetDocTemplate()->GetDocuments())
        document->SetModifiedFlag(true);

    // Three modified documents: No lets the first close, then Cancel at the second stops the exit.
    // Two prompts are shown and all three stay open.
    m_answers = {IDNO, IDCANCEL};
    ASSERT_TRUE(Run(ID_APP_EXIT));
    EXPECT_EQ(m_messages.size(), 2);
    EXPECT_EQ(OpenDocuments(), 3u) << "cancel keeps everything open";
    ASSERT_NE(m_app->m_pMainWnd, nullptr);

    m_messages.clear();
    // Three Nos close every document, and the main window goes with them.
    m_answers = {IDNO, IDNO, IDNO};
    ASSERT_TRUE(Run(ID_APP_EXIT));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_messages.size(), 3);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(OpenDocuments(), 0u);
}

TEST_F(FileCommandsTest, AboutBoxShowsItsCaptionAndClosesOnOk)
{
    QString caption;
    // A zero-delay timer fires inside the About box's modal loop. It reads the caption and
    // accepts, so Run returns instead of waiting on the dialog.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            caption = dialog->windowTitle();
            dialog->accept();
        }
    });
    EXPECT_TRUE(Run(ID_APP_ABOUT));
    EXPECT_EQ(caption, "About Varselind");
}

TEST_F(FileCommandsTest, RecentFileEntryTakesThePlaceholdersPlaceAndReopensTheFile)
{
    // Save As adds nothing to the list; opening the file does.
    const QString path = DocumentPath("recent.kvel");
    AddWord(*ActiveView(), 0x62A);
    m_chosenFiles = {path};
    ASSERT_TRUE(Run(ID_FILE_SAVE_AS));
    // Save As alone leaves the recent list empty. Only the Open below adds the path.
    EXPECT_TRUE(m_app->GetRecentFiles().isEmpty());
    auto closeActive = [&] {
        ASSERT_TRUE(Run(ID_FILE_CLOSE));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    closeActive();
    m_chosenFiles = {path};
    ASSERT_TRUE(Run(ID_FILE_OPEN));
    closeActive();
    ASSERT_EQ(OpenDocuments(), 0u);

    // The File menu of the frame without documents, as it opens.
    m_frame->OnIdleUpdateCmdUI();
    QMenu* file = m_frame->menuBar()->actions().front()->menu();
    emit file->aboutToShow();
    QAction* entry = nullptr;
    QAction* placeholder = nullptr;
    for (QAction* action : file->actions()) {
        // Only a visible action whose text starts with "&1 " is the first recent entry.
        if (action->isVisible() && action->text().startsWith("&1 "))
            entry = action;
        if (action->text() == "Recent File")
            placeholder = action;
    }
    ASSERT_TRUE(entry && placeholder);
    EXPECT_TRUE(entry->text().endsWith("recent.kvel"));
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_FALSE(placeholder->isVisible());

    // Triggering the menu action reopens the file by the same path a user's click takes.
    entry->trigger();
    ASSERT_EQ(OpenDocuments(), 1u);
    EXPECT_EQ(ToQString(ActiveDocument()->GetPathName()), path);
    EXPECT_EQ(ActiveView()->m_words.GetSize(), 1);
}
