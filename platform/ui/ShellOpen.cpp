#include "platform/ui/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

ShellOpenHook& CurrentHook()
{
    static ShellOpenHook hook;
    return hook;
}

} // namespace

void AfxShellOpen(const QString& path)
{
    if (CurrentHook()) {
        CurrentHook()(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ShellOpenHook SetShellOpenHook(ShellOpenHook hook)
{
    std::swap(CurrentHook(), hook);
    return hook;
}
