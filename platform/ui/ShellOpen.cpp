#include "platform/ui/ShellOpen.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"

#include <QCoreApplication>
#include <QProcess>

#include <utility>

namespace {

const QString kOpener = QStringLiteral("xdg-open");

ShellOpenHook& CurrentHook()
{
    static ShellOpenHook hook;
    return hook;
}

void ReportNotOpened(const QString& path, const QString& what, const QString& why)
{
    QString text = QStringLiteral("No program could open %1:\n%2").arg(what, path);
    if (!why.isEmpty())
        text += QStringLiteral("\n\n") + why;
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void AfxShellOpenOrReport(const QString& path, const QString& what)
{
    if (const ShellOpenHook& hook = CurrentHook()) {
        if (!hook(path))
            ReportNotOpened(path, what, {});
        return;
    }
    // Owned by the application until it ends; one still running when the
    // application goes is killed, the program it started is not. The
    // program that xdg-open starts inherits its channels: pipes to this
    // process would break under it once the QProcess is gone.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, path, what](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status == QProcess::CrashExit)
                             ReportNotOpened(path, what, QStringLiteral("%1 stopped unexpectedly.").arg(kOpener));
                         else if (exitCode != 0)
                             ReportNotOpened(path, what,
                                             QStringLiteral("%1 ended with code %2.").arg(kOpener).arg(exitCode));
                     });
    // Queued: a failed start is announced inside start(), and the box waits
    // for the event loop as the other reports do.
    QObject::connect(
        opener, &QProcess::errorOccurred, opener,
        [opener, path, what](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return; // a crash ends in finished
            opener->deleteLater();
            ReportNotOpened(path, what,
                            QStringLiteral("%1 could not be started: %2.").arg(kOpener, opener->errorString()));
        },
        Qt::QueuedConnection);
    opener->start(kOpener, {path});
}

ShellOpenHook SetShellOpenHook(ShellOpenHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
