/*
 * Checks that an exception escaping framework code (a command handler, an update handler, a view's
 * Qt event handler, or a call the event loop makes) turns into exactly one message in m_messages,
 * and that dispatching and input keep working afterwards. kThrowCases feed command dispatch.
 * FailingView throws from each overridden handler while its failing flag is set. InputHandlerTest
 * gives each test a fresh shown FailingView, created after the fixture's SetUp and destroyed
 * before its TearDown. Its Reported() runs pending events first, because reports wait for the
 * event loop, and then empties m_messages.
 */
#include "UiFixture.h"

#include "platform/core/CArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/CZoomView.h"
#include "platform/ui/FrameworkIds.h"

#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// name labels a failing case, raise throws, and messagePart must appear somewhere in the reported
// text.
struct ThrowCase {
    const char* name;
    std::function<void()> raise;
    const char* messagePart;
};

// Indexing an empty CArray is expected to throw with the out-of-range text; a CMemoryException and
// a std::bad_alloc are both expected to read as out of memory.
const ThrowCase kThrowCases[] = {
    {"array index", [] { CArray<int, int> empty; empty[3] = 1; }, "argument was out of range"},
    {"framework memory", [] { throw CMemoryException(); }, "Out of memory"},
    {"allocation", [] { throw std::bad_alloc(); }, "Out of memory"},
    {"file", [] { throw CFileException("The file /tmp/x.kvel could not be written."); },
     "The file /tmp/x.kvel could not be written."},
};

} // namespace

TEST_F(UiTest, ExceptionEscapingAHandlerBecomesAMessageBoxAndTheProgramGoesOn)
{
    // Pre-incremented per case, so each throwing lambda gets its own fresh id (kRouted+1 to +4)
    // and the final check uses kRouted+5 with no earlier binding.
    unsigned id = kRouted;
    for (const ThrowCase& throwCase : kThrowCases) {
        m_messages.clear();
        m_app->Map().OnCommand(++id, throwCase.raise);
        // A handler that threw counts as not run, so ExecuteCommand reports false.
        EXPECT_FALSE(ExecuteCommand(*m_mainFrame, id)) << throwCase.name;
        // Exactly one message per throw, since m_messages is cleared at the top of each case.
        ASSERT_EQ(m_messages.size(), 1u) << throwCase.name;
        EXPECT_NE(m_messages.front().find(throwCase.messagePart), std::string::npos)
            << throwCase.name << ": " << m_messages.front();
    }
    // Still dispatching.
    m_app->Map().OnCommand(++id, Record("application"));
    EXPECT_TRUE(ExecuteCommand(*m_mainFrame, id));
    // The throwing lambdas record nothing, so the single log entry is the final command.
    EXPECT_EQ(m_log.calls.size(), 1u);
}

TEST_F(UiTest, ExceptionInAnUpdateHandlerDisablesTheCommandAndIsReported)
{
    m_app->Map().OnCommand(kRouted, Record("application"));
    // The update handler throws before it can call Enable.
    m_app->Map().OnUpdateCommand(kRouted, [](CCmdUI*) { throw std::bad_alloc(); });
    // Execution consults the update handler first; a throwing one leaves the command disabled, so
    // the bound command never runs.
    EXPECT_FALSE(ExecuteCommand(*m_mainFrame, kRouted));
    EXPECT_TRUE(m_log.calls.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages.front().find("Out of memory"), std::string::npos);
}

TEST_F(UiTest, UpdateHandlerFailingAtIdleTimeIsReportedOnceWhileItKeepsFailing)
{
    // Starts true, so the very first idle pass throws.
    bool failing = true;
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_app->Map().OnUpdateCommand(kRouted, [&](CCmdUI* ui) {
        if (failing)
            throw CFileException("The glyph folder could not be read.");
        ui->Enable(true);
    });
    QAction* action = m_mainFrame->CreateCommandAction(kRouted, "Routed");

    // A hook that behaves as a real box: it runs its own event loop, which
    // goes idle. A box opened inside a box is counted, not followed further.
    int depth = 0;
    int deepest = 0;
    SetMessageBoxHook([&](const QString& text, unsigned) {
        m_messages.push_back(text.toStdString());
        // The rollback lowers depth again when the hook returns; deepest keeps the highest nesting
        // seen.
        const QScopedValueRollback nested(depth, depth + 1);
        deepest = std::max(deepest, depth);
        // Only the outermost box spins a 30 ms loop. The loop goes idle while the box is open and
        // the update handler still fails, so a second report would nest and push deepest to 2.
        if (depth == 1) {
            QEventLoop loop;
            QTimer::singleShot(30, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return IDOK;
    });
    auto idleFor = [](int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };

    // 100 ms spans many idle passes, yet the still-failing handler is expected to produce one
    // message.
    idleFor(100);
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages.front(), "The glyph folder could not be read.");
    EXPECT_FALSE(action->isEnabled());

    // Recovering and failing again is a new failure, reported again.
    failing = false;
    // One idle pass with a working handler clears the failure and enables the action.
    idleFor(20);
    EXPECT_TRUE(action->isEnabled());
    failing = true;
    idleFor(20);
    // Failing after recovering counts as a new failure: a second message, still never nested.
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(deepest, 1);
}

// A zoom view whose handlers throw a CException naming the handler while
// `failing` is set (the left press and the move after the zoom view's own
// work, which draws its band); it counts the failures it is told of.
class FailingView : public CZoomView {
public:
    // Set by a test only around a single send, so reporting and later events run without throwing.
    bool failing = false;
    int failuresTold = 0;
    int handlerCalls = 0; // of the handlers below, failing or not

    // The base class handles the failure first, then the call is counted.
    void OnHandlerFailed() override
    {
        CZoomView::OnHandlerFailed();
        ++failuresTold;
    }

    void SetContextPoint(float, float) override {}
    void OnLButtonDown(unsigned flags, CPoint point) override
    {
        // The base press runs before Fail, so the zoom view still starts its band;
        // FailedGestureEndsTheZoomBand asserts m_tracking right after it.
        CZoomView::OnLButtonDown(flags, point);
        Fail("left press");
    }
    void OnMouseMove(unsigned flags, CPoint point) override
    {
        CZoomView::OnMouseMove(flags, point);
        Fail("move");
    }
    void OnLButtonUp(unsigned, CPoint) override { Fail("left release"); }
    void OnRButtonDown(unsigned, CPoint) override { Fail("right press"); }
    void OnRButtonUp(unsigned, CPoint) override { Fail("right release"); }
    // When not failing, Fail's false reports the wheel as unhandled.
    bool OnMouseWheel(unsigned, short, CPoint) override { return Fail("wheel"); }
    void OnKeyDown(unsigned, unsigned, unsigned) override { Fail("key press"); }
    void OnKeyUp(unsigned, unsigned, unsigned) override { Fail("key release"); }

protected:
    void OnDraw(CDC*) override {}
    void OnContextMenu(CPoint) override { Fail("context menu"); }
    void mouseDoubleClickEvent(QMouseEvent*) override { Fail("double click"); }
    void focusOutEvent(QFocusEvent*) override { Fail("focus"); }
    void resizeEvent(QResizeEvent* event) override
    {
        CZoomView::resizeEvent(event);
        Fail("resize");
    }
    void showEvent(QShowEvent*) override { Fail("show"); }
    void timerEvent(QTimerEvent* event) override
    {
        // Killing the timer first makes the 0 ms timer fire once per case instead of on every loop
        // turn.
        killTimer(event->timerId());
        Fail("timer");
    }

private:
    // Counts every call, failing or not. Its message, "The <handler> handler failed.", is rebuilt
    // by the tests to compare.
    bool Fail(const char* handler)
    {
        ++handlerCalls;
        if (failing)
            throw CFileException(std::string("The ") + handler + " handler failed.");
        return false;
    }
};

class InputHandlerTest : public UiTest {
public:
    void SendMouse(QEvent::Type type, Qt::MouseButton button, QPoint at = {50, 60})
    {
        // A release reports no buttons held; a press or move holds its own button, which for a
        // NoButton move means none.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // The global position is mapped from the same viewport point so the local and global
        // positions agree.
        QMouseEvent event(type, QPointF(at), m_view->viewport()->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }

protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_view = std::make_unique<FailingView>();
        m_view->resize(400, 300);
        m_view->show();
        m_view->SetDocumentExtent({1400, 800});
        // Flushes the pending show and resize events now rather than during a case, where they
        // would count toward handlerCalls.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The view is destroyed before the fixture's own teardown runs.
        m_view.reset();
        UiTest::TearDown();
    }

    // The messages shown once the reports that wait for the event loop ran.
    std::vector<std::string> Reported()
    {
        // Posted reports are delivered first; exchange then empties m_messages so each call
        // returns only the new messages.
        QCoreApplication::processEvents();
        return std::exchange(m_messages, {});
    }

    // Static, so the timer case's capture-free lambda can call it.
    static void RunEventLoopFor(int milliseconds)
    {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    std::unique_ptr<FailingView> m_view;
};

namespace {

struct InputCase {
    const char* handler;
    std::function<void(InputHandlerTest&, FailingView&)> send;
};

} // namespace

// Every handler that Qt calls into: what escapes it is reported (in the
// framework's words) once the event is over, the views are told, and the
// program goes on.
TEST_F(InputHandlerTest, ExceptionEscapingAnInputHandlerIsReportedAndTheProgramGoesOn)
{
    // Keys go to the view widget itself, while mouse, wheel and context-menu events go to its
    // viewport.
    const auto key = [](QEvent::Type type) {
        return [type](InputHandlerTest&, FailingView& view) {
            QKeyEvent event(type, Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &event);
        };
    };
    const auto mouse = [](QEvent::Type type, Qt::MouseButton button) {
        return [type, button](InputHandlerTest& test, FailingView&) { test.SendMouse(type, button); };
    };
    const InputCase cases[] = {
        {"left press", mouse(QEvent::MouseButtonPress, Qt::LeftButton)},
        {"double click", mouse(QEvent::MouseButtonDblClick, Qt::LeftButton)},
        {"move", mouse(QEvent::MouseMove, Qt::NoButton)},
        {"left release", mouse(QEvent::MouseButtonRelease, Qt::LeftButton)},
        {"right press", mouse(QEvent::MouseButtonPress, Qt::RightButton)},
        {"right release", mouse(QEvent::MouseButtonRelease, Qt::RightButton)},
        {"wheel",
         [](InputHandlerTest&, FailingView& view) {
             // A vertical angle delta of 120 with Control held.
             QWheelEvent wheel(QPointF(50, 60), view.viewport()->mapToGlobal(QPointF(50, 60)), {}, {0, 120},
                               Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(view.viewport(), &wheel);
         }},
        {"key press", key(QEvent::KeyPress)},
        {"key release", key(QEvent::KeyRelease)},
        {"context menu",
         [](InputHandlerTest&, FailingView& view) {
             QContextMenuEvent menu(QContextMenuEvent::Keyboard, {50, 60}, view.viewport()->mapToGlobal(QPoint(50, 60)));
             QCoreApplication::sendEvent(view.viewport(), &menu);
         }},
        {"focus",
         [](InputHandlerTest&, FailingView& view) {
             QFocusEvent focus(QEvent::FocusOut, Qt::OtherFocusReason);
             QCoreApplication::sendEvent(&view, &focus);
         }},
        {"resize", [](InputHandlerTest&, FailingView& view) { view.resize(420, 310); }},
        {"show",
         [](InputHandlerTest&, FailingView& view) {
             view.hide();
             view.show();
         }},
        {"timer",
         [](InputHandlerTest&, FailingView& view) {
             view.startTimer(0);
             RunEventLoopFor(20);
         }},
    };
    // failing is set only around the send, so delivering the report inside Reported() cannot throw
    // again.
    for (const InputCase& input : cases) {
        m_view->failuresTold = 0;
        m_view->failing = true;
        input.send(*this, *m_view);
        m_view->failing = false;
        const std::vector<std::string> expected{std::string("The ") + input.handler + " handler failed."};
        EXPECT_EQ(Reported(), expected) << input.handler;
        // The view is told of each failure once.
        EXPECT_EQ(m_view->failuresTold, 1) << input.handler;
    }
}

// What a view's handler throws crosses Qt's dispatch of the event to the
// handler (QWidget::event) before the view's entry catches it; Qt is left
// in order there: the view's mouse and keys reach their handlers again,
// and (in the sanitizer build) nothing leaks.
TEST_F(InputHandlerTest, AThrowCrossingQtsDispatchLeavesTheViewTakingInput)
{
    // Press, move with the left button held, release, and a key: four handlers, each calling Fail
    // once, hence handlerCalls of 4.
    const std::function<void()> sends[] = {
        [this] { SendMouse(QEvent::MouseButtonPress, Qt::LeftButton); },
        [this] { SendMouse(QEvent::MouseMove, Qt::LeftButton, {70, 80}); },
        [this] { SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton); },
        [this] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(m_view.get(), &key);
        },
    };
    for (int round = 0; round < 2; ++round) {
        m_view->failing = round == 0;
        m_view->handlerCalls = 0;
        for (const auto& send : sends)
            send();
        EXPECT_EQ(m_view->handlerCalls, 4) << "round " << round;
        // The four throws of round 0, sent before the event loop runs, are expected to give one
        // report; round 1 throws nothing.
        EXPECT_EQ(Reported().size(), round == 0 ? 1u : 0u) << "round " << round;
    }
    // A press that threw leaves no mouse grab behind.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

// Code of ours that Qt runs from its event loop outside any view: a slot of
// a signal that input raised (a key's shortcut), a queued call and a
// single-shot timer's call.
TEST_F(InputHandlerTest, ExceptionEscapingACallFromTheEventLoopIsReported)
{
    m_view->activateWindow();
    // The shortcut only fires for the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    QShortcut shortcut(QKeySequence(Qt::Key_F7), m_view.get());
    int activations = 0;
    QObject::connect(&shortcut, &QShortcut::activated, [&] {
        // Only the first activation throws, so the click at the end can show the shortcut still
        // works.
        if (++activations == 1)
            throw CFileException("The shortcut's slot failed.");
    });
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] { QTest::keyClick(m_view.get(), Qt::Key_F7); }, "The shortcut's slot failed."},
        {[this] {
             QMetaObject::invokeMethod(
                 m_view.get(), [] { throw CFileException("The queued call failed."); }, Qt::QueuedConnection);
         },
         "The queued call failed."},
        {[] { QTimer::singleShot(5, [] { throw std::bad_alloc(); }); },
         "Out of memory. The operation was not completed."},
    };
    for (const auto& [start, message] : cases) {
        m_view->failuresTold = 0;
        start();
        // 30 ms is long enough for the 5 ms single-shot timer to fire.
        RunEventLoopFor(30);
        EXPECT_EQ(Reported(), std::vector<std::string>{message}) << message;
        // The view is told even though the failure came from outside its handlers.
        EXPECT_EQ(m_view->failuresTold, 1) << message;
    }
    // The key still reaches its shortcut.
    QTest::keyClick(m_view.get(), Qt::Key_F7);
    EXPECT_EQ(activations, 2);
}

// A failure in the middle of a zoom band ends the band: the next press
// starts a new one.
TEST_F(InputHandlerTest, FailedGestureEndsTheZoomBand)
{
    m_view->m_zoomTool = ZoomToolIn;
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton, {40, 40});
    // The base press has begun tracking a band before the failing move.
    ASSERT_TRUE(m_view->m_tracking);
    m_view->failing = true;
    SendMouse(QEvent::MouseMove, Qt::LeftButton, {120, 90});
    m_view->failing = false;
    EXPECT_EQ(Reported(), std::vector<std::string>{"The move handler failed."});
    EXPECT_FALSE(m_view->m_tracking);
}
