#pragma once
// Menus built from menu resources. Every item runs its command through a
// route, by way of ExecuteCommand, and is updated by the route's update
// handlers each time its popup opens.
#include "platform/ui/Resources.h"

class CCmdTarget;
class CCmdUI;
class QAction;
class QMenu;
class QObject;
class QWidget;

// One popup per entry of the menu resource, owned by parent. route must
// outlive the popups.
std::vector<QMenu*> AfxBuildMenus(const MenuResource& menu, CCmdTarget& route, QWidget* parent);

// An action that runs id through route when triggered; the caller keeps it
// up to date with AfxUpdateAction (a menu does so when it opens).
QAction* AfxCreateCommandAction(unsigned id, const QString& text, CCmdTarget& route, QObject* parent);

// The command id an action runs; 0 for a separator or a foreign action.
unsigned AfxCommandId(const QAction* action);

// Asks the update handlers about action's command and applies the answer;
// failure as in QueryCommandState.
void AfxUpdateAction(QAction* action, CCmdTarget& route, QString* failure = nullptr);
