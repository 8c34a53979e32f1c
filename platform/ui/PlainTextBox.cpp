#include "platform/ui/PlainTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

void PlainTextBox::insertFromMimeData(const QMimeData* source)
{
    // The text is read once: X clipboard data is fetched from its owner at
    // each read, and an owner that quits between a check and Qt's own read
    // hands Qt the empty data again.
    const QString text = source ? source->text() : QString();
    if (!text.isEmpty())
        insertPlainText(text);
}

void PlainTextBox::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        m_focusingClick = true;
        [[fallthrough]];
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void PlainTextBox::focusOutEvent(QFocusEvent* event)
{
    m_focusingClick = false;
    QPlainTextEdit::focusOutEvent(event);
}

// Qt moves the caret off a selection for Left and Right, but leaves it
// selected for Up on the first line and Down on the last.
void PlainTextBox::keyPressEvent(QKeyEvent* event)
{
    QPlainTextEdit::keyPressEvent(event);
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_Left ||
                       event->key() == Qt::Key_Right;
    if (!arrow || (event->modifiers() & Qt::ShiftModifier) || !textCursor().hasSelection())
        return;
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    event->accept();
}

void PlainTextBox::mousePressEvent(QMouseEvent* event)
{
    if (m_focusingClick && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    m_focusingClick = false; // another button, or a click on the scroll bar gave the focus
    QPlainTextEdit::mousePressEvent(event);
}

// An editable text control extends the selection on a move with the button
// down even without its press, so the focusing click's moves go nowhere.
void PlainTextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_focusingClick) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseMoveEvent(event);
}

void PlainTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_focusingClick && event->button() == Qt::LeftButton) {
        m_focusingClick = false;
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}
