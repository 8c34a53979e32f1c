#pragma once
// A modal dialog built from a dialog resource: its caption, its texts and
// its push buttons. OK and Cancel (and Esc, and the close box) end it.

class CDialogEx {
public:
    explicit CDialogEx(unsigned templateId);
    virtual ~CDialogEx();
    CDialogEx(const CDialogEx&) = delete;
    CDialogEx& operator=(const CDialogEx&) = delete;

    // Shows the dialog until it ends; IDOK or IDCANCEL. -1 when the
    // resource does not exist.
    virtual int DoModal();

private:
    unsigned m_templateId;
};
