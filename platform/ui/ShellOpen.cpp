#include "platform/ui/ShellOpen.h"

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

ShellOpenHook SetShellOpenHook(ShellOpenHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
