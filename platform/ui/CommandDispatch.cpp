#include "platform/ui/CommandDispatch.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/CView.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QTimer>

#include <new>
#include <optional>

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

// Runs work; what escapes it, described, or nothing.
std::optional<QString> CatchHandler(const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (...) {
        return DescribeCaught();
    }
}

// Every view gives up the gesture it is in; what fails there is not
// reported again.
void AbandonGestures()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* view = dynamic_cast<CView*>(widget))
            CatchHandler([view] { view->OnHandlerFailed(); });
}

} // namespace

bool AfxRunHandler(const std::function<void()>& work, ReportWhen when)
{
    // Shown outside the catch block: the box runs an event loop, and nothing
    // may throw through it while an exception is still being handled.
    const std::optional<QString> caught = CatchHandler(work);
    if (!caught)
        return true;
    AbandonGestures();
    const QString message = *caught;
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

CCmdUI QueryCommandState(CCmdTarget& route, unsigned id, QString* failure)
{
    CCmdUI state(id);
    const auto ask = [&] {
        if (route.OnCmdMsg(id, CmdMsg::Update, &state))
            return;
        const bool handled = route.OnCmdMsg(id, CmdMsg::FindHandler, nullptr);
        state.Enable(handled);
        // Not the mark of whoever handled it last (the view of a closed
        // document): a command that nothing handles shows unchecked.
        if (!handled)
            state.SetCheck(0);
    };
    bool ok = true;
    if (!failure)
        ok = AfxRunHandler(ask);
    else if (std::optional<QString> caught = CatchHandler(ask)) {
        *failure = *caught;
        ok = false;
    }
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
