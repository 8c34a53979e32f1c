#include "tools/helpdoc/ShortcutTable.h"

#include "res/Accelerators.h"
#include "res/Menus.h"
#include "res/ResourceIds.h"
#include "res/Toolbars.h"

#include <algorithm>
#include <set>

namespace {

// A command of the document windows with the name a user finds it by.
struct NamedCommand {
    unsigned command;
    QString name;     // "Edit > Cut", "Toolbar: ReSize Selected Words"
    QString shownKey; // the key the menu item shows beside it, or empty
};

// "Cu&t\tCtrl+X" -> "Cut"; the key beside the item is the table's own column.
QString ItemName(const std::string& text)
{
    QString name = QString::fromStdString(text).section(u'\t', 0, 0);
    name.remove(u'&');
    return name.trimmed();
}

// The document menu's commands in menu order, then the main toolbar's
// commands that no menu item holds, in toolbar order.
std::vector<NamedCommand> NamedCommands()
{
    std::vector<NamedCommand> named;
    std::set<unsigned> seen{0}; // 0: a separator
    for (const MenuResource& menu : MenuTable()) {
        if (menu.id != IDR_DOCUMENT_TYPE)
            continue;
        for (const PopupResource& popup : menu.popups)
            for (const MenuItemResource& item : popup.items)
                if (seen.insert(item.id).second)
                    named.push_back({item.id, ItemName(popup.text) + QStringLiteral(" > ") + ItemName(item.text),
                                     QString::fromStdString(item.text).section(u'\t', 1, 1)});
    }
    for (const ToolBarResource& bar : ToolBarTable()) {
        if (bar.id != IDR_MAIN_TOOLBAR)
            continue;
        for (const ToolBarButtonResource& button : bar.buttons)
            if (seen.insert(button.command).second)
                named.push_back({button.command, QStringLiteral("Toolbar: ") + QString::fromUtf8(button.text), {}});
    }
    return named;
}

} // namespace

std::vector<ShortcutRow> ShortcutRows()
{
    std::vector<AcceleratorResource> keys;
    for (const AcceleratorTableResource& table : AcceleratorTable())
        if (table.id == IDR_DOCUMENT_TYPE)
            keys = table.keys;
    std::vector<ShortcutRow> rows;
    for (const NamedCommand& named : NamedCommands()) {
        const auto first = rows.size();
        for (const AcceleratorResource& key : keys)
            if (key.command == named.command)
                rows.push_back({QString::fromStdString(key.keys), named.name});
        std::stable_partition(rows.begin() + first, rows.end(),
                              [&](const ShortcutRow& row) { return row.keys == named.shownKey; });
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

std::optional<QString> WithShortcutTable(const QString& markdown, const QString& table)
{
    const QString begin = QString::fromLatin1(kShortcutTableBegin) + u'\n';
    const QString end = u'\n' + QString::fromLatin1(kShortcutTableEnd);
    const qsizetype from = markdown.indexOf(begin);
    const qsizetype to = from < 0 ? -1 : markdown.indexOf(end, from + begin.size() - 1);
    if (to < 0)
        return std::nullopt;
    return markdown.left(from + begin.size()) + u'\n' + table + u'\n' + markdown.mid(to + 1);
}
