#include "UiFixture.h"

#include "platform/core/CArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/FrameworkIds.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <new>

namespace {

struct ThrowCase {
    const char* name;
    std::function<void()> raise;
    const char* messagePart;
};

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
    unsigned id = kRouted;
    for (const ThrowCase& throwCase : kThrowCases) {
        m_messages.clear();
        m_app->Map().OnCommand(++id, throwCase.raise);
        EXPECT_FALSE(ExecuteCommand(*m_mainFrame, id)) << throwCase.name;
        ASSERT_EQ(m_messages.size(), 1u) << throwCase.name;
        EXPECT_NE(m_messages.front().find(throwCase.messagePart), std::string::npos)
            << throwCase.name << ": " << m_messages.front();
    }
    // Still dispatching.
    m_app->Map().OnCommand(++id, Record("application"));
    EXPECT_TRUE(ExecuteCommand(*m_mainFrame, id));
    EXPECT_EQ(m_log.calls.size(), 1u);
}

TEST_F(UiTest, ExceptionInAnUpdateHandlerDisablesTheCommandAndIsReported)
{
    m_app->Map().OnCommand(kRouted, Record("application"));
    m_app->Map().OnUpdateCommand(kRouted, [](CCmdUI*) { throw std::bad_alloc(); });
    EXPECT_FALSE(ExecuteCommand(*m_mainFrame, kRouted));
    EXPECT_TRUE(m_log.calls.empty());
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_NE(m_messages.front().find("Out of memory"), std::string::npos);
}

TEST_F(UiTest, UpdateHandlerFailingAtIdleTimeIsReportedOnceWhileItKeepsFailing)
{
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
        const QScopedValueRollback nested(depth, depth + 1);
        deepest = std::max(deepest, depth);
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

    idleFor(100);
    EXPECT_EQ(deepest, 1);
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages.front(), "The glyph folder could not be read.");
    EXPECT_FALSE(action->isEnabled());

    // Recovering and failing again is a new failure, reported again.
    failing = false;
    idleFor(20);
    EXPECT_TRUE(action->isEnabled());
    failing = true;
    idleFor(20);
    EXPECT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(deepest, 1);
}
