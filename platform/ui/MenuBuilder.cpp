#include "platform/ui/MenuBuilder.h"

#include "platform/ui/CWinAppEx.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/FrameworkIds.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace {

constexpr const char* kCommandIdProperty = "kvCommandId";
constexpr const char* kRecentEntryProperty = "kvRecentEntry";

// The recent-file placeholder stands in for the list while it is empty; the
// entries take its place while it is not.
void RefreshRecentFiles(QMenu* menu, QAction* placeholder, CCmdTarget& route)
{
    for (QAction* action : menu->actions())
        if (action->property(kRecentEntryProperty).toBool())
            delete action;
    const CWinAppEx* app = AfxGetApp();
    const QStringList files = app ? app->GetRecentFiles() : QStringList();
    placeholder->setVisible(files.isEmpty());
    for (int i = 0; i < files.size(); ++i) {
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i]));
        QAction* entry = AfxCreateCommandAction(ID_FILE_MRU_FILE1 + static_cast<unsigned>(i), text, route, menu);
        entry->setProperty(kRecentEntryProperty, true);
        menu->insertAction(placeholder, entry);
    }
}

void UpdatePopup(QMenu* menu, CCmdTarget& route)
{
    for (QAction* action : menu->actions())
        if (AfxCommandId(action) == ID_FILE_MRU_FILE1 && !action->property(kRecentEntryProperty).toBool()) {
            RefreshRecentFiles(menu, action, route);
            break;
        }
    for (QAction* action : menu->actions())
        if (action->isVisible() && AfxCommandId(action) != 0)
            AfxUpdateAction(action, route);
}

} // namespace

QAction* AfxCreateCommandAction(unsigned id, const QString& text, CCmdTarget& route, QObject* parent)
{
    auto* action = new QAction(text, parent);
    action->setProperty(kCommandIdProperty, id);
    QObject::connect(action, &QAction::triggered, action, [id, &route] { ExecuteCommand(route, id); });
    return action;
}

unsigned AfxCommandId(const QAction* action)
{
    return action->property(kCommandIdProperty).toUInt();
}

void AfxUpdateAction(QAction* action, CCmdTarget& route, QString* failure)
{
    const CCmdUI state = QueryCommandState(route, AfxCommandId(action), failure);
    // Touched only when it differs: this runs at every idle pass, and a pass
    // that changes a widget wakes the event loop again.
    if (action->isEnabled() != state.IsEnabled())
        action->setEnabled(state.IsEnabled());
    // Only a checked item shows a mark; an unchecked one looks plain, as a
    // menu item or button that was never checked.
    if (state.IsCheckSet()) {
        const bool checked = state.GetCheck() != 0;
        if (action->isCheckable() != checked)
            action->setCheckable(checked);
        if (action->isChecked() != checked)
            action->setChecked(checked);
    }
}

std::vector<QMenu*> AfxBuildMenus(const MenuResource& menu, CCmdTarget& route, QWidget* parent)
{
    std::vector<QMenu*> popups;
    for (const PopupResource& popup : menu.popups) {
        auto* qmenu = new QMenu(QString::fromStdString(popup.text), parent);
        for (const MenuItemResource& item : popup.items) {
            if (item.flags & MF_SEPARATOR) {
                qmenu->addSeparator();
                continue;
            }
            QAction* action = AfxCreateCommandAction(item.id, QString::fromStdString(item.text), route, qmenu);
            action->setEnabled(!(item.flags & MF_GRAYED));
            qmenu->addAction(action);
        }
        QObject::connect(qmenu, &QMenu::aboutToShow, qmenu, [qmenu, &route] { UpdatePopup(qmenu, route); });
        popups.push_back(qmenu);
    }
    return popups;
}
