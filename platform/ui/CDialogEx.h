#pragma once
// A modal dialog built from a dialog resource: its caption, its texts and
// its push buttons. OK and Cancel (and Esc, and the close box) end it.
#include <memory>

class QDialog;

class CDialogEx {
public:
    explicit CDialogEx(unsigned templateId);
    virtual ~CDialogEx();
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    // Shows the dialog until it ends; IDOK or IDCANCEL. -1 when the
    // resource does not exist.
    virtual int DoModal();
    // The dialog while it is shown; none otherwise.
    QDialog* GetDialog() const { return m_dialog.get(); }

protected:
    virtual bool OnInitDialog() { return true; }

private:
    unsigned m_templateId;
    std::unique_ptr<QDialog> m_dialog;
};
