/*
 * Keeps a pointer to the program's resource tables and searches them linearly by id; with no
 * tables set, every lookup gives null, an empty string or the arrow cursor.
 */
#include "platform/ui/Resources.h"

#include <QPixmap>

#include <algorithm>

namespace {

const ResourceTables* g_tables = nullptr;

template <class Table>
const typename Table::value_type* FindById(const Table& table, unsigned id)
{
    // The first entry with a matching id wins; a later duplicate is never found.
    auto found = std::ranges::find(table, id, &Table::value_type::id);
    return found == table.end() ? nullptr : &*found;
}

} // namespace

void AfxSetResourceTables(const ResourceTables* tables)
{
    g_tables = tables;
}

const MenuResource* AfxFindMenu(unsigned id)
{
    return g_tables ? FindById(g_tables->menus, id) : nullptr;
}

const AcceleratorTableResource* AfxFindAccelerators(unsigned id)
{
    return g_tables ? FindById(g_tables->accelerators, id) : nullptr;
}

const DialogResource* AfxFindDialog(unsigned id)
{
    return g_tables ? FindById(g_tables->dialogs, id) : nullptr;
}

QString AfxLoadString(unsigned id)
{
    const StringResource* found = g_tables ? FindById(g_tables->strings, id) : nullptr;
    return found ? QString::fromStdString(found->text) : QString();
}

QString AfxCommandDescription(unsigned id)
{
    // "Save the active document\nSave" gives "Save the active document"; text without a line break
    // comes back whole.
    return AfxLoadString(id).section(u'\n', 0, 0);
}

QString AfxCommandTooltip(unsigned id)
{
    const QString prompt = AfxLoadString(id);
    return prompt.contains(u'\n') ? prompt.section(u'\n', 1, 1) : prompt;
}

QCursor AfxLoadCursor(unsigned id)
{
    const CursorResource* found = g_tables ? FindById(g_tables->cursors, id) : nullptr;
    // A resource without a draw function also falls back to the arrow.
    if (!found || !found->draw)
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(found->draw()), found->hotX, found->hotY);
}
