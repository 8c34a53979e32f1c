#include "tools/helpdoc/ShortcutTable.h"

#include "platform/ui/FrameworkIds.h"
#include "res/Accelerators.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "res/Toolbars.h"

#include <optional>

namespace {

// "Cu&t\tCtrl+X" -> "Cut"; the key beside the item is the table's own column.
QString ItemName(const std::string& text)
{
    QString name = QString::fromStdString(text).section(u'\t', 0, 0);
    name.remove(u'&');
    return name.trimmed();
}

std::optional<QString> MenuPath(unsigned command)
{
    for (const MenuResource& menu : MenuTable()) {
        if (menu.id != IDR_DOCUMENT_TYPE)
            continue;
        for (const PopupResource& popup : menu.popups)
            for (const MenuItemResource& item : popup.items)
                if (item.id == command)
                    return ItemName(popup.text) + QStringLiteral(" > ") + ItemName(item.text);
    }
    return std::nullopt;
}

std::optional<QString> ToolBarName(unsigned command)
{
    for (const ToolBarResource& bar : ToolBarTable()) {
        if (bar.id != IDR_MAIN_TOOLBAR)
            continue;
        for (const ToolBarButtonResource& button : bar.buttons)
            if (button.command == command)
                return QStringLiteral("Toolbar: ") + QString::fromUtf8(button.text);
    }
    return std::nullopt;
}

// The framework's own commands, which no menu or button names.
QString FrameworkName(unsigned command)
{
    switch (command) {
    case ID_NEXT_PANE: return QStringLiteral("Next pane (a document window has one: no effect)");
    case ID_PREV_PANE: return QStringLiteral("Previous pane (a document window has one: no effect)");
    default: return QStringLiteral("Command %1").arg(command);
    }
}

} // namespace

std::vector<ShortcutRow> ShortcutRows()
{
    std::vector<ShortcutRow> rows;
    for (const AcceleratorTableResource& table : AcceleratorTable()) {
        if (table.id != IDR_DOCUMENT_TYPE)
            continue;
        for (const AcceleratorResource& key : table.keys) {
            QString name = MenuPath(key.command).value_or(ToolBarName(key.command).value_or(FrameworkName(key.command)));
            rows.push_back({QString::fromStdString(key.keys), std::move(name)});
        }
    }
    return rows;
}

QString ShortcutTableMarkdown(const std::vector<ShortcutRow>& rows)
{
    QString table = QStringLiteral("| Keys | Command |\n|---|---|\n");
    for (const ShortcutRow& row : rows)
        table += QStringLiteral("| %1 | %2 |\n").arg(row.keys, row.command);
    return table;
}
