#include "UiFixture.h"

#include "platform/ui/CommandDispatch.h"
#include "platform/ui/MenuBuilder.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QToolButton>

namespace {

enum Stage : unsigned { View = 1, Document = 2, ChildFrame = 4, MainFrame = 8, Application = 16 };

struct RouteCase {
    unsigned boundAt;     // stages with a handler for the command
    const char* expected; // the stage that runs it; empty: nobody, and it is disabled
};

// Each case drops the stages in front of the expected one.
const RouteCase kRouteCases[] = {
    {View | Document | ChildFrame | MainFrame | Application, "view"},
    {Document | ChildFrame | MainFrame | Application, "document"},
    {ChildFrame | MainFrame | Application, "child frame"},
    {MainFrame | Application, "main frame"},
    {Application, "application"},
    {0, ""},
};

} // namespace

TEST_F(UiTest, CommandGoesToTheFirstStageOfTheRouteThatHandlesIt)
{
    unsigned id = kRouted + 100;
    for (const RouteCase& routeCase : kRouteCases) {
        ++id;
        ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
        if (routeCase.boundAt & View) m_lastView->Map().OnCommand(id, Record("view"));
        if (routeCase.boundAt & Document) m_lastDocumentCommands->Map().OnCommand(id, Record("document"));
        if (routeCase.boundAt & ChildFrame) m_lastFrame->Map().OnCommand(id, Record("child frame"));
        if (routeCase.boundAt & MainFrame) m_mainFrame->Map().OnCommand(id, Record("main frame"));
        if (routeCase.boundAt & Application) m_app->Map().OnCommand(id, Record("application"));

        m_log.calls.clear();
        const bool ran = ExecuteCommand(*m_mainFrame, id);
        const bool expectRun = *routeCase.expected != '\0';
        EXPECT_EQ(ran, expectRun) << routeCase.expected;
        EXPECT_EQ(QueryCommandState(*m_mainFrame, id).IsEnabled(), expectRun) << routeCase.expected;
        if (expectRun)
            EXPECT_EQ(m_log.calls, std::vector<std::string>{routeCase.expected});
        else
            EXPECT_TRUE(m_log.calls.empty());
    }
}

TEST_F(UiTest, WithNoDocumentWindowTheRouteStartsAtTheMainFrame)
{
    m_mainFrame->Map().OnCommand(kRouted, Record("main frame"));
    EXPECT_EQ(m_mainFrame->MDIGetActive(), nullptr);
    EXPECT_EQ(m_mainFrame->GetActiveFrame(), m_mainFrame);
    EXPECT_EQ(m_mainFrame->GetActiveFrame()->GetActiveView(), nullptr);
    EXPECT_TRUE(ExecuteCommand(*m_mainFrame, kRouted));
    EXPECT_EQ(m_log.calls, std::vector<std::string>{"main frame"});
}

TEST_F(UiTest, TheNearestUpdateHandlerDecidesAndADisabledCommandNeverRuns)
{
    ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    bool enabled = false;
    m_app->Map().OnCommand(kRouted, Record("application"));
    // The frame's update handler is nearer than the application's command.
    m_lastFrame->Map().OnUpdateCommand(kRouted, [&](CCmdUI* ui) {
        ui->Enable(enabled);
        ui->SetCheck(1);
    });

    EXPECT_FALSE(ExecuteCommand(*m_mainFrame, kRouted));
    EXPECT_TRUE(m_log.calls.empty());
    enabled = true;
    EXPECT_TRUE(ExecuteCommand(*m_mainFrame, kRouted));
    EXPECT_EQ(m_log.calls.size(), 1u);
    const CCmdUI state = QueryCommandState(*m_mainFrame, kRouted);
    EXPECT_TRUE(state.IsCheckSet());
    EXPECT_EQ(state.GetCheck(), 1);
}

TEST_F(UiTest, DisabledCommandDoesNotRunFromMenuButtonOrKey)
{
    ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    bool enabled = false;
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_lastView->Map().OnUpdateCommand(kRouted, [&](CCmdUI* ui) { ui->Enable(enabled); });

    // The document's menu is shown while its window is active.
    m_mainFrame->OnIdleUpdateCmdUI();
    QList<QAction*> bar = m_mainFrame->menuBar()->actions();
    ASSERT_EQ(bar.size(), 1);
    QMenu* popup = bar.front()->menu();
    ASSERT_NE(popup, nullptr);
    QAction* menuItem = popup->actions().front();
    ASSERT_EQ(AfxCommandId(menuItem), kRouted);

    QAction* buttonAction = m_mainFrame->CreateCommandAction(kRouted, "Routed");
    QToolButton button(m_mainFrame);
    button.setDefaultAction(buttonAction);

    m_mainFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_mainFrame));

    auto tryAllThree = [&] {
        emit popup->aboutToShow(); // what opening the menu does
        menuItem->trigger();
        m_mainFrame->OnIdleUpdateCmdUI(); // what the idle time does
        button.click();
        QTest::keyClick(m_mainFrame, Qt::Key_R, Qt::ControlModifier);
    };
    tryAllThree();
    EXPECT_FALSE(menuItem->isEnabled());
    EXPECT_FALSE(buttonAction->isEnabled());
    EXPECT_TRUE(m_log.calls.empty());

    enabled = true;
    tryAllThree();
    EXPECT_EQ(m_log.calls.size(), 3u);
}

// Nothing but the frame gives it the keyboard back when one of its dialogs
// closes (there may be no window manager): its keys work again at once.
TEST_F(UiTest, KeysWorkAgainOnceADialogOverTheFrameCloses)
{
    ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_mainFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_mainFrame));
    for (const bool accepted : {false, true}) {
        QDialog dialog(m_mainFrame);
        // Closed as the user would: once it has the keyboard.
        const auto closing = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &dialog, [&](QWindow* focus) {
            if (focus && focus == dialog.windowHandle())
                QTimer::singleShot(0, &dialog, accepted ? &QDialog::accept : &QDialog::reject);
        });
        dialog.exec();
        QObject::disconnect(closing);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_mainFrame)) << accepted;
    }
    QTest::keyClick(m_mainFrame, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(m_log.calls, std::vector<std::string>{"application"});
}

TEST_F(UiTest, CommandDisabledSinceTheLastUpdateDoesNotRun)
{
    bool enabled = true;
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_app->Map().OnUpdateCommand(kRouted, [&](CCmdUI* ui) { ui->Enable(enabled); });
    QAction* action = m_mainFrame->CreateCommandAction(kRouted, "Routed");
    m_mainFrame->OnIdleUpdateCmdUI();
    ASSERT_TRUE(action->isEnabled());

    enabled = false; // no idle time in between
    action->trigger();
    EXPECT_TRUE(m_log.calls.empty());
}

TEST_F(UiTest, ACommandWithoutUpdateHandlerIsEnabledExactlyWhenSomeoneHandlesIt)
{
    m_app->Map().OnCommand(kRouted, Record("application"));
    EXPECT_TRUE(QueryCommandState(*m_mainFrame, kRouted).IsEnabled());
    EXPECT_FALSE(QueryCommandState(*m_mainFrame, kRouted + 1).IsEnabled());
    EXPECT_FALSE(QueryCommandState(*m_mainFrame, kRouted).IsCheckSet());
}

// A button the document's view checked, once that view is gone with its
// document: nothing handles the command, so it shows disabled and unchecked,
// in the menu too.
TEST_F(UiTest, ACheckedCommandThatNothingHandlesAnyMoreShowsUnchecked)
{
    ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
    m_lastView->Map().OnCommand(kRouted, [] {});
    m_lastView->Map().OnUpdateCommand(kRouted, [](CCmdUI* ui) { ui->SetCheck(1); });
    QAction* button = m_mainFrame->CreateCommandAction(kRouted, "Routed");
    m_mainFrame->OnIdleUpdateCmdUI();
    ASSERT_TRUE(button->isEnabled());
    ASSERT_TRUE(button->isChecked());

    m_app->CloseAllDocuments();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_mainFrame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
    const CCmdUI state = QueryCommandState(*m_mainFrame, kRouted);
    EXPECT_TRUE(state.IsCheckSet());
    EXPECT_EQ(state.GetCheck(), 0);
}

TEST(MessageMapTest, LaterBindingWinsAndRangesPassTheirId)
{
    CMessageMap map;
    std::vector<unsigned> ran;
    struct Target {
        std::vector<unsigned>* ran;
        void OnRange(unsigned id) { ran->push_back(id); }
    } target{&ran};
    map.OnCommandRange(205, 219, &target, &Target::OnRange);
    map.OnCommand(210, [&] { ran.push_back(0); }); // a derived class's own binding

    EXPECT_TRUE(map.Dispatch(205, CmdMsg::Execute, nullptr));
    EXPECT_TRUE(map.Dispatch(210, CmdMsg::Execute, nullptr));
    EXPECT_TRUE(map.Dispatch(219, CmdMsg::FindHandler, nullptr));
    EXPECT_FALSE(map.Dispatch(220, CmdMsg::Execute, nullptr));
    EXPECT_FALSE(map.Dispatch(205, CmdMsg::Update, nullptr)); // no update entry
    EXPECT_EQ(ran, (std::vector<unsigned>{205, 0}));
}

TEST_F(UiTest, ButtonsFollowTheirUpdateHandlersWheneverTheEventLoopIdles)
{
    bool enabled = false;
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_app->Map().OnUpdateCommand(kRouted, [&](CCmdUI* ui) { ui->Enable(enabled); });
    QAction* action = m_mainFrame->CreateCommandAction(kRouted, "Routed");
    action->setEnabled(true);

    auto runEventLoopBriefly = [] {
        QEventLoop loop; // it blocks for the timer, so it idles first
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runEventLoopBriefly();
    EXPECT_FALSE(action->isEnabled());
    enabled = true;
    runEventLoopBriefly();
    EXPECT_TRUE(action->isEnabled());
}

// An idle pass runs whenever the event loop is about to sleep: one that finds
// every state as it was must leave nothing behind, no posted event and no
// changed action, or the loop would wake at once and never sleep. So for a
// document opened before the main window shows, as at start-up, and after;
// a real change is still followed.
TEST_F(UiTest, AnIdlePassThatChangesNothingPostsNothing)
{
    bool enabled = true;
    bool checked = true;
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_app->Map().OnUpdateCommand(kRouted, [&](CCmdUI* ui) {
        ui->Enable(enabled);
        ui->SetCheck(checked ? 1 : 0);
    });
    QAction* action = m_mainFrame->CreateCommandAction(kRouted, "Routed");
    int changes = 0;
    QObject::connect(action, &QAction::changed, action, [&] { ++changes; });
    // The events a pass sends or leaves posted.
    struct EventCounter : QObject {
        int events = 0;
        bool eventFilter(QObject*, QEvent*) override
        {
            ++events;
            return false;
        }
    };
    const auto eventsOfAPass = [this] {
        QCoreApplication::sendPostedEvents();
        EventCounter counter;
        qApp->installEventFilter(&counter);
        m_mainFrame->OnIdleUpdateCmdUI();
        QCoreApplication::sendPostedEvents();
        qApp->removeEventFilter(&counter);
        return counter.events;
    };
    for (const bool hiddenWhileOpening : {true, false}) {
        m_app->CloseAllDocuments();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (hiddenWhileOpening)
            m_mainFrame->hide();
        ASSERT_NE(m_app->OpenDocumentFile(QString()), nullptr);
        m_mainFrame->show();
        m_mainFrame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_mainFrame));
        QTest::qWait(500); // the tab bar's animations end
        enabled = checked = true;
        m_mainFrame->OnIdleUpdateCmdUI();
        changes = 0;
        EXPECT_EQ(eventsOfAPass(), 0) << hiddenWhileOpening;
        EXPECT_EQ(changes, 0) << hiddenWhileOpening;

        enabled = checked = false;
        m_mainFrame->OnIdleUpdateCmdUI();
        EXPECT_FALSE(action->isEnabled());
        EXPECT_FALSE(action->isChecked());
        EXPECT_GT(changes, 0);
        changes = 0;
        EXPECT_EQ(eventsOfAPass(), 0) << hiddenWhileOpening;
        EXPECT_EQ(changes, 0) << hiddenWhileOpening;
    }
}
