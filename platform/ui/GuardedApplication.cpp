#include "platform/ui/GuardedApplication.h"

#include "platform/ui/CommandDispatch.h"

#include <QThread>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // The guard shows message boxes and tells the views: the main thread's
    // events only. Code of ours runs on no other thread's event loop.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    return AfxDeliverEvent([this, receiver, event] { return QApplication::notify(receiver, event); });
}
