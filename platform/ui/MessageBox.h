#pragma once
// Message boxes, with one hook through which tests answer them instead of a
// person.
#include <QString>

#include <functional>

// Shows text with the buttons and icon of type (MB_ flags); returns the
// button pressed (IDOK, IDCANCEL, IDYES, IDNO).
int AfxMessageBox(const QString& text, unsigned type = 0);
// The same with a string of the resource table.
int AfxMessageBox(unsigned stringId, unsigned type = 0);

// While a hook is set, every message box is passed to it instead of being
// shown, and its answer is the box's result. Returns the hook it replaces;
// an empty hook brings back real boxes.
using MessageBoxHook = std::function<int(const QString& text, unsigned type)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);
