#pragma once
// The guide's table of keyboard shortcuts, made from the accelerator table
// and named from the menus and the main toolbar, so it cannot drift from the
// keys the program binds.
#include <QString>

#include <vector>

struct ShortcutRow {
    QString keys;    // as the accelerator table writes them: "Ctrl+Shift+Z"
    QString command; // "Edit > Undo", "Toolbar: ReSize Selected Words"
};

// One row per key of the document windows' accelerator table, in its order.
std::vector<ShortcutRow> ShortcutRows();

// The rows as a Markdown table with a header row.
QString ShortcutTableMarkdown(const std::vector<ShortcutRow>& rows);
