// The editor at rest: once what the user did has been drawn, the event loop
// sleeps. Idle time paints nothing and does not wake the loop again, after
// any kind of work, while the toolbar buttons still follow every change.
#include "EditingFixture.h"
#include "EventLoopActivity.h"
#include "TextDialogInput.h"

#include "platform/ui/MenuBuilder.h"
#include "view/EnetrTextDlg.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

class IdleTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // A right click's dialog: the text to type, then OK; none, cancelled.
        m_previousHook = SetTextEntryDialogHook([this](QDialog& window) {
            if (m_typed.isEmpty())
                return;
            EditBox(window).clear();
            Commit(window, m_typed);
            ClickOk(window);
        });
    }
    void TearDown() override
    {
        SetTextEntryDialogHook(m_previousHook);
        EditingTest::TearDown();
    }

    void RightClick(CMyView& view, QPoint client, const QString& typed)
    {
        m_typed = typed;
        QWidget* top = view.window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, view.viewport()->mapTo(top, client));
    }

    static void CtrlWheel(CMyView& view, QPoint at, int delta)
    {
        QWheelEvent wheel(QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
    }

    // A toolbar button's action for a command.
    QAction* ToolbarAction(unsigned id)
    {
        for (QAction* action : Frame().findChildren<QAction*>())
            if (AfxCommandId(action) == id && qobject_cast<QToolBar*>(action->parent()))
                return action;
        return nullptr;
    }

    QString m_typed;
    TextEntryDialogHook m_previousHook;
};

// The start-up path of the program: a composed document opened from the
// command line before the main window shows. Then each kind of work in turn;
// after each, once drawn, a rest wakes the loop a handful of times at most
// and paints nothing, and the Copy button follows the selection throughout.
TEST_F(IdleTest, RestAfterEachKindOfWorkPaintsNothingAndSleeps)
{
    ASSERT_TRUE(Start({QStringLiteral(KV_VIEW_FIXTURES "/persian-lines.kvel")}));
    QWidget* window = m_app->m_pMainWnd->GetWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QAction* copy = ToolbarAction(ID_EDIT_COPY);
    ASSERT_NE(copy, nullptr);
    const auto view = []() -> CMyView& { return *ActiveView(); };
    const auto centre = [&] { return view().viewport()->rect().center(); };

    struct Step {
        const char* what;
        std::function<void()> work;
        bool copyEnabled; // once drawn and at rest
    };
    const Step steps[] = {
        {"opened", [] {}, false},
        {"typed Persian through the text dialog",
         [&] { RightClick(view(), centre() + QPoint(0, 150), QStringLiteral(u"\u0633\u0644\u0627\u0645 \u062f\u0646\u06cc\u0627")); },
         false},
        {"closed the text dialog unanswered", [&] { RightClick(view(), centre() + QPoint(0, 200), QString()); }, false},
        {"selected with a rubber band", [&] { Drag(view(), {5, 5}, {centre(), centre() * 3 / 2}); }, true},
        {"zoomed in and out", [&] {
             CtrlWheel(view(), centre(), 120);
             CtrlWheel(view(), centre(), 120);
             CtrlWheel(view(), centre(), -120);
         },
         true},
        {"deselected", [&] { Run(ID_DESELECT_ALL); }, false},
        {"selected all", [&] { Run(ID_SELECT_ALL); }, true},
        {"opened a second document", [&] { m_app->OnFileNew(); }, false},
        {"closed it", [&] { Run(ID_FILE_CLOSE); }, true},
    };
    for (const Step& step : steps) {
        step.work();
        RestUntilQuiet();
        const EventLoopActivity rest = Rest(300);
        EXPECT_TRUE(rest.Quiet()) << step.what << ": " << rest.Describe();
        EXPECT_EQ(copy->isEnabled(), step.copyEnabled) << step.what;
    }
}
