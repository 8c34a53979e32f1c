/*
 * Shows message boxes with QMessageBox unless a process-wide hook is set, in which case the hook's
 * answer is the result. The icon and button bits of the MB_ style become Qt's icon and buttons,
 * and the pressed button maps back to IDOK, IDCANCEL, IDYES or IDNO.
 */
#include "platform/ui/MessageBox.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// A function-local static, created on first use and shared by every box and by SetMessageBoxHook.
MessageBoxHook& CurrentHook()
{
    static MessageBoxHook hook;
    return hook;
}

int ShowMessageBox(const QString& text, unsigned type)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(AfxLoadString(AFX_IDS_APP_TITLE));
    box.setText(text);
    // The high nibble picks the icon and the low nibble the buttons: MB_YESNO | MB_ICONQUESTION,
    // 0x24, gives a question icon with Yes and No; other values fall back to information and Ok.
    switch (type & 0xF0) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    default: box.setIcon(QMessageBox::Information); break;
    }
    switch (type & 0xF) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDCANCEL; // Esc and the close box
    }
}

} // namespace

int AfxMessageBox(const QString& text, unsigned type)
{
    if (const MessageBoxHook& hook = CurrentHook())
        return hook(text, type);
    return ShowMessageBox(text, type);
}

int AfxMessageBox(unsigned stringId, unsigned type)
{
    return AfxMessageBox(AfxLoadString(stringId), type);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    // The old hook is handed back so that a caller can put it back later.
    return std::exchange(CurrentHook(), std::move(hook));
}
