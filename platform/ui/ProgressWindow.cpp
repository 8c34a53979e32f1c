#include "platform/ui/ProgressWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <utility>

namespace {

int g_showAfterMs = 1000;
constexpr int kUpdateEveryMs = 50;
constexpr int kBarSteps = 1000;

// A progress dialog that the user never hides: Esc and the close box ask the
// work to stop as Cancel does, and the dialog stays until its owner destroys
// it. Hidden while the work goes on, it would stop blocking the other
// windows, and their input would run inside the work.
class StayingProgressDialog : public QProgressDialog {
public:
    using QProgressDialog::QProgressDialog;
    void reject() override { emit canceled(); }
};

} // namespace

CProgressWindow::CProgressWindow(const QString& title, const QString& labelPattern, QWidget* parent)
    : m_dialog(std::make_unique<StayingProgressDialog>(parent)), m_labelPattern(labelPattern)
{
    m_dialog->setWindowTitle(title);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    m_dialog->setMinimumDuration(g_showAfterMs);
    m_dialog->setRange(0, kBarSteps);
    // Its own cancel() would hide the dialog at once; the work decides
    // instead. (Qt connects it by name, so every connection goes.)
    QObject::disconnect(m_dialog.get(), &QProgressDialog::canceled, m_dialog.get(), nullptr);
    QObject::connect(m_dialog.get(), &QProgressDialog::canceled, m_dialog.get(), [this] { m_stopAsked = true; });
    // Starts the clock by which the dialog decides to show.
    m_dialog->setValue(0);
}

CProgressWindow::~CProgressWindow() = default;

bool CProgressWindow::Step(std::int64_t done, std::int64_t total)
{
    if (m_stopAsked)
        return false;
    if (m_sinceUpdate.isValid() && m_sinceUpdate.elapsed() < kUpdateEveryMs && done < total)
        return true;
    m_sinceUpdate.start();
    m_dialog->setLabelText(m_labelPattern.arg(done).arg(total));
    // Shows the dialog once the work has lasted, or looks like lasting, the
    // minimum duration.
    m_dialog->setValue(total > 0 ? static_cast<int>(std::clamp<std::int64_t>(done, 0, total) * kBarSteps / total) : 0);
    // Modal once shown: of the user's input only the dialog's own is taken.
    if (m_dialog->isVisible())
        QCoreApplication::processEvents();
    return !m_stopAsked;
}

int SetProgressWindowDelay(int milliseconds)
{
    return std::exchange(g_showAfterMs, milliseconds);
}
