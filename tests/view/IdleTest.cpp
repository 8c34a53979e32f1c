// The editor at rest: once what the user did has been drawn, the event loop
// sleeps. Idle time paints nothing and does not wake the loop again, after
// any kind of work, while the toolbar buttons still follow every change.
#include "EditingFixture.h"
#include "TextDialogInput.h"

#include "platform/ui/MenuBuilder.h"
#include "view/EnetrTextDlg.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <map>

namespace {

// What the event loop did over a stretch of time: the passes in which it
// was about to sleep, and the paints of each kind of widget.
struct Activity {
    int idlePasses = 0;
    std::map<QString, int> paints;

    int Paints() const
    {
        int total = 0;
        for (const auto& [widget, count] : paints)
            total += count;
        return total;
    }
    std::string Describe() const
    {
        std::string text = std::to_string(idlePasses) + " idle passes; paints:";
        for (const auto& [widget, count] : paints)
            text += " " + widget.toStdString() + " x" + std::to_string(count);
        return text;
    }
};

class PaintCounter : public QObject {
public:
    explicit PaintCounter(Activity& activity) : m_activity(activity) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_activity.paints[QString::fromLatin1(watched->metaObject()->className()) + u'/' + watched->objectName()];
        return false;
    }

private:
    Activity& m_activity;
};

// Runs the event loop for ms milliseconds, as the program's own loop runs.
Activity Rest(int ms)
{
    Activity activity;
    PaintCounter counter(activity);
    qApp->installEventFilter(&counter);
    QEventLoop loop;
    const QMetaObject::Connection idle = QObject::connect(QAbstractEventDispatcher::instance(),
                                                          &QAbstractEventDispatcher::aboutToBlock,
                                                          [&activity] { ++activity.idlePasses; });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(idle);
    qApp->removeEventFilter(&counter);
    return activity;
}

// A loop that sleeps wakes for little more than the timer that ends the rest.
constexpr int kHandfulOfPasses = 5;

bool Quiet(const Activity& activity)
{
    return activity.idlePasses <= kHandfulOfPasses && activity.Paints() == 0;
}

// Lets the work just done be drawn: rests until a stretch is quiet, for at
// most a few seconds (a slow build draws a full page slowly).
void Settle()
{
    for (int i = 0; i < 40 && !Quiet(Rest(100)); ++i) {
    }
}

} // namespace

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
    const auto view = [this]() -> CMyView& { return *ActiveView(); };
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
        Settle();
        const Activity rest = Rest(300);
        EXPECT_TRUE(Quiet(rest)) << step.what << ": " << rest.Describe();
        EXPECT_EQ(copy->isEnabled(), step.copyEnabled) << step.what;
    }
}
