/*
 * Registers menu resources that have at least one popup under a name, and shows the first popup of
 * a registered resource as a modal menu routed through the given target.
 */
#include "platform/ui/CContextMenuManager.h"

#include "platform/ui/MenuBuilder.h"
#include "platform/ui/Resources.h"

#include <QMenu>

#include <algorithm>
#include <memory>

bool CContextMenuManager::AddMenu(const QString& name, unsigned menuId)
{
    const MenuResource* menu = AfxFindMenu(menuId);
    if (!menu || menu->popups.empty())
        return false;
    m_menus[name] = menuId;
    return true;
}

unsigned CContextMenuManager::GetMenuByName(const QString& name) const
{
    auto found = m_menus.find(name);
    return found == m_menus.end() ? 0 : found->second;
}

bool CContextMenuManager::ShowPopupMenu(unsigned menuId, QPoint screenPoint, CCmdTarget& route) const
{
    const MenuResource* menu = AfxFindMenu(menuId);
    // An id counts as registered when any name maps to it.
    if (!menu || std::ranges::none_of(m_menus, [menuId](const auto& entry) { return entry.second == menuId; }))
        return false;
    // The popup is rebuilt for each showing and deleted once exec returns.
    MenuResource firstPopup{menuId, {menu->popups.front()}};
    std::vector<QMenu*> popups = AfxBuildMenus(firstPopup, route, nullptr);
    std::unique_ptr<QMenu> popup(popups.front());
    popup->exec(screenPoint);
    return true;
}
