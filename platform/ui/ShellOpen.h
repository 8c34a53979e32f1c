#pragma once
// Opening a file or folder with the desktop's default handler, with one hook
// through which tests see what would have been opened.
#include <QString>

#include <functional>

// Asks the desktop to open path; the result is not reported.
void AfxShellOpen(const QString& path);

// While a hook is set, every request goes to it instead of the desktop.
// Returns the hook it replaces; an empty hook brings back the desktop.
using ShellOpenHook = std::function<void(const QString& path)>;
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);
