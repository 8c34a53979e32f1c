// Pasting into the program's text box from a clipboard that holds no text:
// nothing changes and the box lives on; text still pastes where the cursor is.
#include "QtTestApplication.h"

#include "platform/ui/PlainTextBox.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <functional>

namespace {

struct PasteCase {
    const char* clipboard;
    std::function<QMimeData*()> data; // null: the clipboard is cleared
    QString after;
};

} // namespace

// Ctrl+V, Left, Ctrl+V: the keys of the crash report.
TEST(PlainTextBoxTest, PasteTakesOnlyText)
{
    TestApplication();
    const auto withText = [](const QString& text) {
        auto* data = new QMimeData;
        data->setText(text);
        return data;
    };
    const PasteCase cases[] = {
        {"cleared", nullptr, QStringLiteral("ab")},
        // What an empty X clipboard hands out: data with no format at all.
        {"no format", [] { return new QMimeData; }, QStringLiteral("ab")},
        {"empty text", [&] { return withText(QString()); }, QStringLiteral("ab")},
        {"image only",
         [] {
             auto* data = new QMimeData;
             data->setImageData(QImage(2, 2, QImage::Format_RGB32));
             return data;
         },
         QStringLiteral("ab")},
        {"html only",
         [] {
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<b>x</b>"));
             return data;
         },
         QStringLiteral("ab")},
        {"text", [&] { return withText(QStringLiteral("xy")); }, QStringLiteral("abxxyy")},
    };
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.clipboard);
        if (c.data)
            clipboard->setMimeData(c.data());
        else
            clipboard->clear();
        PlainTextBox box;
        box.setPlainText(QStringLiteral("ab"));
        box.moveCursor(QTextCursor::End);
        box.show();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Left);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.toPlainText(), c.after);
    }
    clipboard->clear();
}
