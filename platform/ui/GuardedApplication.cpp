#include "platform/ui/GuardedApplication.h"

#include "platform/ui/CommandDispatch.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return AfxDeliverEvent([this, receiver, event] { return QApplication::notify(receiver, event); });
}
