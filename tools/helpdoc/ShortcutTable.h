#pragma once
// The guide's table of keyboard shortcuts, made from the accelerator table
// and named from the menus and the main toolbar, so it cannot drift from the
// keys the program binds.
#include <QString>

#include <optional>
#include <vector>

// The lines between which the guide's Markdown holds the table.
inline constexpr char kShortcutTableBegin[] = "<!-- shortcut-table: written by kv_helpdoc --write-table -->";
inline constexpr char kShortcutTableEnd[] = "<!-- end of shortcut-table -->";

struct ShortcutRow {
    QString keys;    // as the accelerator table writes them: "Ctrl+Shift+Z"
    QString command; // "Edit > Undo", "Toolbar: ReSize Selected Words"
};

// One row per key of the document windows' accelerator table whose command
// a document menu item or a main toolbar button names: in menu order, then
// in toolbar order; a command's keys in the table's order, the one its menu
// item shows first. A key whose command neither names (the framework's pane
// keys, which a window of one pane leaves without effect) is left out.
std::vector<ShortcutRow> ShortcutRows();

// The rows as a Markdown table with a header row.
QString ShortcutTableMarkdown(const std::vector<ShortcutRow>& rows);

// markdown with everything between its begin and end lines replaced by table,
// set off by blank lines; nothing when either line is missing or they stand
// in the wrong order.
std::optional<QString> WithShortcutTable(const QString& markdown, const QString& table);
