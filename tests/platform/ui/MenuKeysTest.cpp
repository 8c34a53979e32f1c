#include "platform/ui/MenuKeys.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::vector<std::pair<std::string, unsigned>>; // portable key text, command

Keys KeysOf(unsigned resourceId)
{
    Keys keys;
    for (const MenuKey& key : AfxMenuKeys(resourceId))
        keys.emplace_back(key.keys.toString().toStdString(), key.command);
    return keys;
}

} // namespace

TEST(MenuKeysTest, EveryKeyAMenuShowsRunsACommandOnce)
{
    const MenuItemResource separator{0, "", MF_SEPARATOR};
    ResourceTables tables;
    tables.menus = {
        {1, {{"&File", {{10, "&New\tCtrl+N"}, {11, "&Open...\tCtrl+O"}, separator, {12, "&Close"}}}}},
        {2,
         {{"&File", {{10, "&New\tCtrl+N"}, {41, "&Save\tCtrl+S"}}},
          {"&Edit", {{20, "&Copy\tCtrl+Insert"}, {30, "&Redo\tCtrl+Shift+Z"}}}}},
    };
    tables.accelerators = {
        {2, {{"Ctrl+Ins", 20}, {"Ctrl+N", 10}, {"Ctrl+S", 40}, {"F6", 50}}},
        {3, {{"F6", 50}}},
    };
    AfxSetResourceTables(&tables);
    const struct {
        unsigned resourceId;
        Keys expected;
    } cases[] = {
        // A menu without a table of its own: the keys its items show.
        {1, {{"Ctrl+N", 10}, {"Ctrl+O", 11}}},
        // The table first; a key it binds is not bound again, however the
        // menu spells it, and keeps the table's command (Ctrl+S).
        {2, {{"Ctrl+Ins", 20}, {"Ctrl+N", 10}, {"Ctrl+S", 40}, {"F6", 50}, {"Ctrl+Shift+Z", 30}}},
        {3, {{"F6", 50}}}, // a table without a menu
        {4, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeysOf(c.resourceId), c.expected) << c.resourceId;
    AfxSetResourceTables(nullptr);
}
