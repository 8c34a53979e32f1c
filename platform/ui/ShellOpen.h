#pragma once
// Opening a file or folder with the desktop's default handler, with one hook
// through which tests see what would be opened instead of opening it.
#include <QString>

#include <functional>

// Hands path to the program the desktop opens such files with. Returns
// whether a program took it; false also when no program is registered.
bool AfxShellOpen(const QString& path);
// AfxShellOpen, and when no program takes path, a message box that names
// what (as "the user guide") and the path.
void AfxShellOpenOrReport(const QString& path, const QString& what);

// While a hook is set, every open is passed to it instead, and its answer is
// the result. Returns the hook it replaces; an empty hook brings back the
// desktop's handler.
using ShellOpenHook = std::function<bool(const QString& path)>;
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);
