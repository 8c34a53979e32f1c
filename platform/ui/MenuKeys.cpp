/*
 * Collects the keys that run commands while a menu is open: accelerator-table keys first, then the
 * shortcuts that menu items show after a tab, each key kept once.
 */
#include "platform/ui/MenuKeys.h"

#include "platform/ui/Resources.h"

#include <algorithm>

namespace {

// The first command bound to a key wins, so a table key is never replaced by a menu item's.
void AddUnbound(std::vector<MenuKey>& keys, const QKeySequence& sequence, unsigned command)
{
    if (sequence.isEmpty())
        return;
    if (std::ranges::none_of(keys, [&](const MenuKey& key) { return key.keys == sequence; }))
        keys.push_back({sequence, command});
}

} // namespace

std::vector<MenuKey> AfxMenuKeys(unsigned resourceId)
{
    std::vector<MenuKey> keys;
    if (const AcceleratorTableResource* table = AfxFindAccelerators(resourceId))
        for (const AcceleratorResource& key : table->keys)
            AddUnbound(keys, QKeySequence(QString::fromStdString(key.keys)), key.command);
    if (const MenuResource* menu = AfxFindMenu(resourceId))
        for (const PopupResource& popup : menu->popups)
            for (const MenuItemResource& item : popup.items) {
                const QString text = QString::fromStdString(item.text);
                // For an item text of "Copy", a tab, then "Ctrl+C", the part after the tab is the
                // key; items without a tab or with id 0 add none.
                const qsizetype tab = text.indexOf(u'\t');
                if (tab >= 0 && item.id != 0)
                    AddUnbound(keys, QKeySequence(text.mid(tab + 1)), item.id);
            }
    return keys;
}
