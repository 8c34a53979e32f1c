#include "platform/ui/PlainTextBox.h"

#include <QMimeData>

void PlainTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source && canInsertFromMimeData(source))
        QPlainTextEdit::insertFromMimeData(source);
}
