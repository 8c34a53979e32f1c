#include "UiFixture.h"

#include "platform/core/CArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CommandDispatch.h"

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
