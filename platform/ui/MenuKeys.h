#pragma once
// The keys that work while a menu is shown: every key that the menu shows
// beside an item runs that item's command, whether or not an accelerator
// table lists it.
#include <QKeySequence>

#include <vector>

struct MenuKey {
    QKeySequence keys;
    unsigned command = 0;
};

// The keys of accelerator table resourceId in table order, then each key
// that an item of menu resourceId shows after a tab and the table does not
// bind, with the item's command. No key appears twice: a key the table binds
// keeps the table's command. Empty when the id has neither resource.
std::vector<MenuKey> AfxMenuKeys(unsigned resourceId);
