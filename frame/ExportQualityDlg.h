#pragma once
// The export quality dialog (resource 342): a trackbar from 0 to 1000 whose
// label follows the thumb, the warning text and OK. Esc and the close box
// cancel. The dialog never stores the quality: its creator reads it into
// m_quality and m_qualityText before DoModal and stores m_quality after IDOK.
#include "platform/ui/CDialogEx.h"

#include <QString>

class QDialog;
class QLabel;
class QSlider;

class Eprt_Qualty_Dlg : public CDialogEx {
public:
    Eprt_Qualty_Dlg();

    int DoModal() override;

    QSlider* m_slider = nullptr; // the trackbar while the dialog runs
    int m_quality = 0;           // what the dialog shows and hands back
    QString m_qualityText;       // the label's text

private:
    // Puts the creator's values into the controls; the thumb stands at the
    // nearer end for a stored value outside the range, which m_quality keeps.
    void OnInitDialog();
    // The thumb moved: m_quality and the label follow it.
    void OnHScroll();

    QLabel* m_label = nullptr;
};
