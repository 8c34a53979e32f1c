#include "platform/ui/PlainTextBox.h"

#include <QMimeData>

void PlainTextBox::insertFromMimeData(const QMimeData* source)
{
    // The text is read once: X clipboard data is fetched from its owner at
    // each read, and an owner that quits between a check and Qt's own read
    // hands Qt the empty data again.
    const QString text = source ? source->text() : QString();
    if (!text.isEmpty())
        insertPlainText(text);
}
