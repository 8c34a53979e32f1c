// The table's rule checked against the running program: with a document
// open, every key the guide lists runs a command that something handles, and
// every key it leaves out runs none.
#include "tests/app/AppFixture.h"

#include "tools/helpdoc/ShortcutTable.h"

#include "platform/ui/CommandDispatch.h"
#include "res/Accelerators.h"
#include "res/ResourceIds.h"

TEST_F(AppTest, ListedKeysAreHandledAndLeftOutKeysAreNot)
{
    ASSERT_TRUE(Start());
    CCmdTarget& frame = *m_app->m_pMainWnd;
    ASSERT_TRUE(ExecuteCommand(frame, ID_FILE_NEW));

    std::set<QString> listed;
    for (const ShortcutRow& row : ShortcutRows())
        listed.insert(row.keys);
    for (const AcceleratorTableResource& table : AcceleratorTable()) {
        if (table.id != IDR_DOCUMENT_TYPE)
            continue;
        for (const AcceleratorResource& key : table.keys)
            EXPECT_EQ(frame.OnCmdMsg(key.command, CmdMsg::FindHandler, nullptr),
                      listed.contains(QString::fromStdString(key.keys)))
                << key.keys << " runs command " << key.command;
    }
}
