/*
 * Shows the export quality dialog, built at run time from the IDD_EXPORT_QUALITY resource's
 * caption and control texts. DoModal creates the widgets, and OnInitDialog copies the creator's
 * m_quality and m_qualityText into them. Only after that is the slider's valueChanged connected to
 * OnHScroll, which keeps both members in step with the thumb.
 */
#include "frame/ExportQualityDlg.h"

#include "export/ExportSize.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// Text of the first control with this id, or an empty string when the resource has none.
QString ControlText(const DialogResource& resource, unsigned id)
{
    for (const DialogControlResource& control : resource.controls)
        if (control.id == id)
            return QString::fromStdString(control.text);
    return {};
}

} // namespace

Eprt_Qualty_Dlg::Eprt_Qualty_Dlg() : CDialogEx(IDD_EXPORT_QUALITY) {}

int Eprt_Qualty_Dlg::DoModal()
{
    const DialogResource* resource = AfxFindDialog(IDD_EXPORT_QUALITY);
    // Without the resource nothing is shown and -1 is returned.
    if (!resource)
        return -1;
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QString::fromStdString(resource->caption));
    auto* layout = new QGridLayout(&dialog);
    auto* warning = new QLabel(ControlText(*resource, 0xFFFF), &dialog);
    warning->setAlignment(Qt::AlignCenter);
    warning->setWordWrap(true);
    layout->addWidget(warning, 0, 0, 1, 2);
    // The trackbar: no tick marks.
    m_slider = new QSlider(Qt::Horizontal, &dialog);
    m_slider->setObjectName(QStringLiteral("slider"));
    m_slider->setMinimumWidth(360);
    layout->addWidget(m_slider, 1, 0);
    m_label = new QLabel(ControlText(*resource, IDC_EXPORT_QUALITY_TEXT), &dialog);
    m_label->setObjectName(QStringLiteral("qualityText"));
    m_label->setMinimumWidth(m_label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    layout->addWidget(m_label, 1, 1);
    auto* ok = new QPushButton(ControlText(*resource, IDOK), &dialog);
    ok->setDefault(true);
    layout->addWidget(ok, 2, 0, 1, 2, Qt::AlignHCenter);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(IDOK); });

    // Connecting after OnInitDialog keeps setValue from firing OnHScroll. That way an out-of-range
    // stored value stays in m_quality, and the label keeps the creator's text, until the thumb
    // moves.
    OnInitDialog();
    QObject::connect(m_slider, &QSlider::valueChanged, &dialog, [this] { OnHScroll(); });
    const int result = dialog.exec();
    // The widgets die with the local dialog, so the pointers are cleared.
    m_slider = nullptr;
    m_label = nullptr;
    // Any result other than IDOK, such as Esc's rejection, is reported as IDCANCEL.
    return result == IDOK ? IDOK : IDCANCEL;
}

void Eprt_Qualty_Dlg::OnInitDialog()
{
    m_label->setText(m_qualityText);
    m_slider->setRange(kExportQualityMin, kExportQualityMax);
    m_slider->setValue(m_quality);
}

void Eprt_Qualty_Dlg::OnHScroll()
{
    m_quality = m_slider->value();
    m_qualityText = QString::number(m_quality);
    m_label->setText(m_qualityText);
}
