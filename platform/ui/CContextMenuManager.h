#pragma once
// Context menus registered by name from menu resources and shown at a point,
// their commands routed like the menu bar's.
#include <QPoint>
#include <QString>

#include <map>

class CCmdTarget;

class CContextMenuManager {
public:
    // Registers the first popup of menu resource menuId under name.
    bool AddMenu(const QString& name, unsigned menuId);
    unsigned GetMenuByName(const QString& name) const;
    // Shows the popup of menuId at a screen point and runs the chosen
    // command through route; false when menuId is not registered.
    bool ShowPopupMenu(unsigned menuId, QPoint screenPoint, CCmdTarget& route) const;

private:
    std::map<QString, unsigned> m_menus;
};
