#pragma once
// The multi-line plain text box of the program's dialogs. Use it in place of
// QPlainTextEdit and QTextEdit: Qt 6.4's text control reads the first format
// of pasted data without checking that there is one, and an empty X
// clipboard or selection hands out data with no format at all, so a paste
// (Ctrl+V, Shift+Insert, a middle click) takes the program down. This box
// inserts the pasted text, read once, and ignores data without text.
// One-line boxes (QLineEdit, editable combo boxes) read only the clipboard's
// text and are safe as they are.
//
// Like a dialog's text box, it selects its whole text when it takes the
// focus from another control of its window (Tab, Shift+Tab, a shortcut, a
// click), so that typing replaces the text and an arrow key (without Shift)
// ends the selection and keeps the text. The
// click that gives the focus only selects; the next one places the caret.
// Coming back from another window or a menu leaves the caret where it was.
#include <QPlainTextEdit>

class PlainTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // From a focus taken by a click to the release of that click's left button.
    bool m_focusingClick = false;
};
