/*
 * Shows the right-to-left text entry dialog as a QDialog built in code from the dialog template,
 * with sizes in dialog units of its font. DoModal creates the OK button and the edit box, records
 * both pointers, runs OnInitDialog to place the window and load m_text, then runs the event loop.
 * Once the loop ends, DestroyWindow copies the box back into m_text before the pointers are
 * cleared. Line ends change from CR LF to LF going into the box and back on the way out.
 */
#include "view/EnetrTextDlg.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PlainTextBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/StringConvert.h"
#include "platform/ui/WindowPlacement.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QTextOption>
#include <QTimer>

namespace {

// A function-local static, created on first use; SetTextEntryDialogHook swaps it, and each DoModal
// takes a copy.
TextEntryDialogHook& CurrentHook()
{
    static TextEntryDialogHook hook;
    return hook;
}

// Dialog units of the template to pixels of the dialog's font: a quarter of
// the average letter width across, an eighth of the line height down.
class DialogUnits {
public:
    // The average letter width is the advance of the 52 letters divided by 52, truncated. Example:
    // 364 px gives 7, so 379 units across become 379 * 7 / 4 = 663 px, and a 16 px line makes 127
    // units 254 px.
    explicit DialogUnits(const QFontMetrics& metrics)
        : m_baseX(metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52),
          m_baseY(metrics.height())
    {
    }
    QRect Rect(int x, int y, int width, int height) const { return {X(x), Y(y), X(width), Y(height)}; }
    QSize Size(int width, int height) const { return {X(width), Y(height)}; }

private:
    // Multiplying before dividing truncates only once.
    int X(int units) const { return units * m_baseX / 4; }
    int Y(int units) const { return units * m_baseY / 8; }

    int m_baseX;
    int m_baseY;
};

// CR LF is replaced before a lone CR, so "a\r\nb" becomes "a\nb" rather than "a\n\nb".
QString ShownLineEnds(const CString& text)
{
    QString shown = ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Every LF becomes CR LF, so a lone CR that came in through ShownLineEnds goes back out as CR LF.
CString ComposedLineEnds(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToCString(text);
}

} // namespace

EnetrTextDlg::EnetrTextDlg() : CDialogEx(IDD_TEXT_ENTRY) {}

int EnetrTextDlg::DoModal()
{
    // Without the template, no window opens and m_text is left as it was.
    const DialogResource* resource = AfxFindDialog(IDD_TEXT_ENTRY);
    if (!resource)
        return -1;
    QDialog window(QApplication::activeWindow());
    window.setWindowTitle(QString::fromStdString(resource->caption));
    const DialogUnits units(window.fontMetrics());
    window.setFixedSize(units.Size(379, 127));

    // Template order is tab order: OK first, so it has the first focus.
    // A focused button takes Enter; the edit box keeps Enter for itself.
    auto* ok = new QPushButton(QString::fromStdString(resource->controls.front().text), &window);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(units.Rect(141, 100, 83, 19));
    QObject::connect(ok, &QPushButton::clicked, &window, [&window] { window.done(IDOK); });
    ok->setFocus();

    m_edit = new PlainTextBox(&window);
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setGeometry(units.Rect(7, 7, 354, 89));
    m_edit->setTabChangesFocus(true);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption rightToLeft;
    rightToLeft.setTextDirection(Qt::RightToLeft);
    rightToLeft.setAlignment(Qt::AlignRight);
    rightToLeft.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_edit->document()->setDefaultTextOption(rightToLeft);

    // OnInitDialog dereferences m_window and m_edit, so both must be set first.
    m_window = &window;
    OnInitDialog();
    if (const TextEntryDialogHook& hook = CurrentHook()) {
        // A zero-delay timer runs once exec's loop has started, so the hook sees the dialog on
        // screen. The hook is captured by value, and a dialog it leaves open is rejected so that
        // exec returns.
        QTimer::singleShot(0, &window, [&window, hook] {
            hook(window);
            if (window.isVisible())
                window.reject();
        });
    }
    const int result = window.exec();
    // The dialog is a local that goes, with its children, when DoModal returns. The box is read
    // first, and then both pointers are cleared.
    DestroyWindow();
    m_window = nullptr;
    m_edit = nullptr;
    // Esc and the close box reject: the framework's Cancel.
    return result == IDOK ? IDOK : IDCANCEL;
}

void EnetrTextDlg::OnInitDialog()
{
    // Example: with m_posX 500 and a 400 px framed width, the wanted left edge is 300.
    if (m_posX > 0 && m_posY > 0) {
        const QSize size = FramedSize(*m_window);
        MoveOnScreen(*m_window, QRect(QPoint(m_posX - size.width() / 2, m_posY), size), {m_posX, m_posY});
    }
    m_edit->setPlainText(ShownLineEnds(m_text));
}

void EnetrTextDlg::DestroyWindow()
{
    m_text = ComposedLineEnds(m_edit->toPlainText());
}

// std::exchange installs the new hook and hands back the old one.
TextEntryDialogHook SetTextEntryDialogHook(TextEntryDialogHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
