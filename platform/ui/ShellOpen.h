#pragma once
// Opening a file or folder with the desktop's opener, xdg-open, with one
// hook through which tests see what would be opened instead of opening it.
#include <QString>

#include <functional>

// Hands path to xdg-open (found on PATH) as its one argument, and returns at
// once: the editor goes on while the opener works. When the opener cannot be
// started, crashes or ends with a non-zero code (as when nothing on the
// desktop opens such a file), a message box that names what (as "the user
// guide") and the path shows from the event loop.
// Trap: in its generic mode xdg-open runs the program it chose in the
// foreground, so its end, and a failure that program ends with, come only
// when that program is closed.
void AfxShellOpenOrReport(const QString& path, const QString& what);

// While a hook is set, every open is passed to it instead, and its answer
// says whether path was opened; false shows the message at once. Returns the
// hook it replaces; an empty hook brings back the desktop's opener.
using ShellOpenHook = std::function<bool(const QString& path)>;
ShellOpenHook SetShellOpenHook(ShellOpenHook hook);
