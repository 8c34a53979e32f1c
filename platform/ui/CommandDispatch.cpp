#include "platform/ui/CommandDispatch.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"

#include <QTimer>

#include <new>

namespace {

QString DescribeCaught()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory. The operation was not completed.");
    } catch (const CMemoryException&) {
        return QStringLiteral("Out of memory. The operation was not completed.");
    } catch (const CInvalidArgException&) {
        return QStringLiteral("An internal argument was out of range. The operation was not completed.");
    } catch (const CException& e) {
        return QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QStringLiteral("The operation failed: %1").arg(QString::fromUtf8(e.what()));
    } catch (...) {
        return QStringLiteral("The operation failed for an unknown reason.");
    }
}

} // namespace

bool AfxRunHandler(const std::function<void()>& work, ReportWhen when)
{
    QString message;
    try {
        work();
        return true;
    } catch (...) {
        message = DescribeCaught();
    }
    // Shown outside the catch block: the box runs an event loop, and nothing
    // may throw through it while an exception is still being handled.
    if (when == ReportWhen::Now) {
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return false;
    }
    static bool reportPending = false;
    if (!reportPending) {
        reportPending = true;
        QTimer::singleShot(0, [message] {
            AfxMessageBox(message, MB_ICONEXCLAMATION);
            reportPending = false;
        });
    }
    return false;
}

CCmdUI QueryCommandState(CCmdTarget& route, unsigned id)
{
    CCmdUI state(id);
    const bool ok = AfxRunHandler([&] {
        if (!route.OnCmdMsg(id, CmdMsg::Update, &state))
            state.Enable(route.OnCmdMsg(id, CmdMsg::FindHandler, nullptr));
    });
    if (!ok)
        state.Enable(false);
    return state;
}

bool ExecuteCommand(CCmdTarget& route, unsigned id)
{
    if (!QueryCommandState(route, id).IsEnabled())
        return false;
    bool handled = false;
    AfxRunHandler([&] { handled = route.OnCmdMsg(id, CmdMsg::Execute, nullptr); });
    return handled;
}
