#pragma once
// The one road by which menus, buttons and keys run a command: the update
// handlers are asked first and a disabled command never runs. Exceptions that
// escape a handler stop there and are reported in a message box; the
// program goes on.
#include "platform/ui/CCmdTarget.h"

#include <QString>

#include <functional>

// The state of a command along route: what its update handler says, or, when
// no update handler exists, enabled exactly when a command handler exists,
// and unchecked when none does either (with one, its check mark is left as
// it is).
// A command whose update handler throws is disabled; what it threw is
// reported at once, or, when failure is given, described there (and nothing
// is shown) for the caller to report.
CCmdUI QueryCommandState(CCmdTarget& route, unsigned id, QString* failure = nullptr);

// Runs the command when it is enabled; false when it is disabled, has no
// handler, or its handler ended in a reported exception.
bool ExecuteCommand(CCmdTarget& route, unsigned id);

// Runs work, catching and reporting what escapes it, as a handler of the
// framework. False when something was caught; every view has then been told
// (CView::OnHandlerFailed) before the report. A painting handler, or one of
// an event, reports Later: its message box shows once the event is over, and
// one box at a time.
enum class ReportWhen { Now, Later };
bool AfxRunHandler(const std::function<void()>& work, ReportWhen when = ReportWhen::Now);

// Delivers an event through deliver, a framework's event entry that answers
// whether the event was handled, as a handler that reports Later. An event
// whose handler failed counts as handled: it goes no further.
template <typename Deliver>
bool AfxDeliverEvent(const Deliver& deliver)
{
    bool handled = true;
    // Two references: std::function holds them without allocating, once for
    // every event.
    AfxRunHandler([&handled, &deliver] { handled = deliver(); }, ReportWhen::Later);
    return handled;
}
