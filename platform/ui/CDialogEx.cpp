/*
 * Builds a QDialog from the dialog resource each time DoModal runs: static controls become labels,
 * every other control becomes a button in one button box, and the id of the pressed button becomes
 * the result.
 */
#include "platform/ui/CDialogEx.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CDialogEx::CDialogEx(unsigned templateId) : m_templateId(templateId) {}

CDialogEx::~CDialogEx() = default;

int CDialogEx::DoModal()
{
    const DialogResource* resource = AfxFindDialog(m_templateId);
    if (!resource)
        return -1;
    // The dialog lives on the stack, so the layout, labels and buttons it owns go away when
    // DoModal returns.
    QDialog dialogWindow(QApplication::activeWindow());
    QDialog* dialog = &dialogWindow;
    dialog->setWindowTitle(QString::fromStdString(resource->caption));
    auto* layout = new QVBoxLayout(dialog);
    auto* buttons = new QDialogButtonBox(dialog);
    for (const DialogControlResource& control : resource->controls) {
        const QString text = QString::fromStdString(control.text);
        if (control.kind == DialogControlKind::Static) {
            layout->addWidget(new QLabel(text, dialog));
            continue;
        }
        // Only IDCANCEL gets the reject role; each button ends the dialog with its own control id
        // through done.
        QPushButton* button = buttons->addButton(text, control.id == IDCANCEL ? QDialogButtonBox::RejectRole
                                                                               : QDialogButtonBox::AcceptRole);
        button->setDefault(control.kind == DialogControlKind::DefPushButton);
        const int result = static_cast<int>(control.id);
        QObject::connect(button, &QPushButton::clicked, dialog, [dialog, result] { dialog->done(result); });
    }
    layout->addWidget(buttons);
    const int result = dialog->exec();
    // Esc and the close box reject: the framework's Cancel.
    return result == QDialog::Rejected ? IDCANCEL : result;
}
