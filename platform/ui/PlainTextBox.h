#pragma once
// The multi-line plain text box of the program's dialogs. Use it in place of
// QPlainTextEdit and QTextEdit: Qt 6.4's text control reads the first format
// of pasted data without checking that there is one, and an empty X
// clipboard or selection hands out data with no format at all, so a paste
// (Ctrl+V, Shift+Insert, a middle click) takes the program down. This box
// inserts the pasted text, read once, and ignores data without text.
// One-line boxes (QLineEdit, editable combo boxes) read only the clipboard's
// text and are safe as they are.
#include <QPlainTextEdit>

class PlainTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
