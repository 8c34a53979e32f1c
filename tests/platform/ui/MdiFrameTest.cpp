#include "UiFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/StringConvert.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

QStringList MenuTitles(QMainWindow* window)
{
    QStringList titles;
    for (QAction* action : window->menuBar()->actions())
        titles << action->text();
    return titles;
}

// A view that cannot start, as one whose glyph folder cannot be read.
class FailingStartView : public TestView {
public:
    void OnInitialUpdate() override { throw CFileException("The glyph folder could not be read."); }
};

} // namespace

TEST_F(UiTest, MenuAndTitleFollowTheActiveDocumentWindow)
{
    m_mainFrame->OnIdleUpdateCmdUI();
    EXPECT_EQ(MenuTitles(m_mainFrame), QStringList{"&File"});
    EXPECT_EQ(m_mainFrame->windowTitle(), "Test Program");

    CDocument* first = m_app->OpenDocumentFile(QString());
    CDocument* second = m_app->OpenDocumentFile(QString());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ToQString(second->GetTitle()), "TestDoc2");
    m_mainFrame->OnIdleUpdateCmdUI();
    EXPECT_EQ(MenuTitles(m_mainFrame), QStringList{"&Test"});
    EXPECT_EQ(m_mainFrame->windowTitle(), "Test Program - TestDoc2");
    EXPECT_EQ(m_mainFrame->GetActiveFrame()->GetActiveDocument(), second);

    m_mainFrame->MDIActivate(m_app->GetDocTemplate()->GetFrame(first));
    EXPECT_EQ(m_mainFrame->GetActiveFrame()->GetActiveDocument(), first);
    EXPECT_EQ(m_mainFrame->windowTitle(), "Test Program - TestDoc1");
    EXPECT_EQ(m_mainFrame->GetMdiArea()->viewMode(), QMdiArea::TabbedView);
}

// The area itself counts an opened document window as its active one, and
// says so, whether the main window shows before or after the window opens:
// the first window of an empty area, a later one, and the first again once
// all were closed. A window the area does not count would be activated anew
// at every idle pass.
TEST_F(UiTest, AnOpenedDocumentWindowIsTheAreasActiveWindow)
{
    QMdiArea* area = m_mainFrame->GetMdiArea();
    QList<QMdiSubWindow*> reported;
    const QObject listener; // gone before the area is, which reports while it is destroyed
    QObject::connect(area, &QMdiArea::subWindowActivated, &listener, [&](QMdiSubWindow* window) { reported << window; });
    struct Case {
        const char* what;
        bool closeAllFirst;
        bool hiddenWhileOpening;
    };
    const Case cases[] = {
        {"first window, main window hidden while it opens", false, true},
        {"second window", false, false},
        {"first window after all were closed", true, false},
    };
    for (const Case& c : cases) {
        if (c.closeAllFirst) {
            m_app->CloseAllDocuments();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (c.hiddenWhileOpening)
            m_mainFrame->hide();
        reported.clear();
        CDocument* document = m_app->OpenDocumentFile(QString());
        ASSERT_NE(document, nullptr) << c.what;
        m_mainFrame->show();
        m_mainFrame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_mainFrame)) << c.what;
        QMdiSubWindow* opened = m_app->GetDocTemplate()->GetFrame(document);
        EXPECT_EQ(area->activeSubWindow(), opened) << c.what;
        EXPECT_TRUE(reported.contains(opened)) << c.what;
        EXPECT_EQ(m_mainFrame->MDIGetActive(), opened) << c.what;
    }
}

TEST_F(UiTest, FileCloseAsksAModifiedDocumentAndCancelKeepsItOpen)
{
    CDocument* document = m_app->OpenDocumentFile(QString());
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(true);
    // No prompts answer "cancel": the document stays.
    int answer = IDCANCEL;
    SetMessageBoxHook([&](const QString& text, unsigned) {
        m_messages.push_back(text.toStdString());
        return answer;
    });
    ExecuteCommand(*m_mainFrame, ID_FILE_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages.front(), "Save changes to TestDoc1?");
    EXPECT_EQ(m_app->GetDocTemplate()->GetDocuments().size(), 1u);

    answer = IDNO;
    ExecuteCommand(*m_mainFrame, ID_FILE_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_app->GetDocTemplate()->GetDocuments().empty());
    EXPECT_EQ(m_mainFrame->MDIGetActive(), nullptr);
}

TEST_F(UiTest, ClosingTheMainWindowWithDocumentsOpenClosesThemAll)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    m_app->GetDocTemplate()->GetDocuments()[1]->SetModifiedFlag(true);
    int answer = IDCANCEL;
    SetMessageBoxHook([&](const QString&, unsigned) { return answer; });

    EXPECT_FALSE(m_mainFrame->close()); // cancelled at the question
    EXPECT_EQ(m_app->GetDocTemplate()->GetDocuments().size(), 3u);

    answer = IDNO;
    QPointer<QMainWindow> window(m_mainFrame);
    EXPECT_TRUE(m_mainFrame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_TRUE(m_app->GetDocTemplate()->GetDocuments().empty());
    m_mainFrame = nullptr;
}

TEST_F(UiTest, DeletingTheMainWindowWithDocumentsOpenDropsThem)
{
    // The path of a failed start or of teardown: no close, no questions.
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    m_app->GetDocTemplate()->GetDocuments()[0]->SetModifiedFlag(true);
    delete m_mainFrame;
    m_mainFrame = nullptr;
    EXPECT_TRUE(m_app->GetDocTemplate()->GetDocuments().empty());
    EXPECT_TRUE(m_messages.empty());
}

// A document whose view fails its initial update: the failure is reported,
// its window is closed and the template drops the document; documents still
// open afterwards.
TEST_F(UiTest, ADocumentWhoseViewFailsToStartIsClosedAndReported)
{
    CMultiDocTemplate::Classes classes;
    classes.createDocument = [] { return std::make_unique<TestDocument>(); };
    classes.createFrame = [] { return new TestChildFrame; };
    classes.createView = [] { return new FailingStartView; };
    CMultiDocTemplate failing(kTestDocumentMenu, std::move(classes));

    EXPECT_EQ(failing.OpenDocumentFile(QString()), nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_messages, std::vector<std::string>{"The glyph folder could not be read."});
    EXPECT_TRUE(failing.GetDocuments().empty());
    EXPECT_TRUE(m_mainFrame->GetChildFrames().empty());

    ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    EXPECT_EQ(m_mainFrame->GetChildFrames().size(), 1u);
}
