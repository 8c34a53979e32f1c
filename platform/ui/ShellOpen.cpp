#include "platform/ui/ShellOpen.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

ShellOpenHook& CurrentHook()
{
    static ShellOpenHook hook;
    return hook;
}

} // namespace

bool AfxShellOpen(const QString& path)
{
    if (const ShellOpenHook& hook = CurrentHook())
        return hook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void AfxShellOpenOrReport(const QString& path, const QString& what)
{
    if (!AfxShellOpen(path))
        AfxMessageBox(QStringLiteral("No program could open %1:\n%2").arg(what, path), MB_OK | MB_ICONEXCLAMATION);
}

ShellOpenHook SetShellOpenHook(ShellOpenHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
