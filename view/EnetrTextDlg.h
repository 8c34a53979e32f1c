#pragma once
// The text dialog of right-click typing (resource 310): a multi-line,
// right-to-left edit box (IDC_TEXT_ENTRY_EDIT) in which Enter starts a new
// line, and an OK button that is not the default button and has the first
// focus. There is no Cancel button; Esc and the close box cancel.
//
// Line ends: composition breaks lines on CR, the edit box knows only LF.
// m_text holds CR LF line ends, the box shows each as one LF.
#include "platform/core/CString.h"
#include "platform/ui/CDialogEx.h"

#include <functional>

class QDialog;
class PlainTextBox;

class EnetrTextDlg : public CDialogEx {
public:
    EnetrTextDlg();

    // The creator sets m_text, m_posX and m_posY first. After it returns,
    // m_text holds the box's text, after OK and after a cancel alike.
    int DoModal() override;
    CString GetEnteredText() const { return m_text; }

    CString m_text;
    // The screen point at which the dialog is centred horizontally, with
    // its top edge there, as near as the screen's available area allows;
    // used only when both are above 0.
    int m_posX = 0;
    int m_posY = 0;

private:
    // Places the window and puts m_text into the box.
    void OnInitDialog();
    // Reads the box into m_text; runs as the window goes.
    void DestroyWindow();

    QDialog* m_window = nullptr;
    PlainTextBox* m_edit = nullptr;
};

// While a hook is set, every text dialog calls it once the dialog is on
// screen, with its window, so that a test can use the dialog as a person
// would (type into the box, press keys, click OK). A dialog the hook leaves
// open is cancelled. Returns the hook it replaces; an empty hook brings back
// dialogs that wait for a person.
using TextEntryDialogHook = std::function<void(QDialog& window)>;
TextEntryDialogHook SetTextEntryDialogHook(TextEntryDialogHook hook);
