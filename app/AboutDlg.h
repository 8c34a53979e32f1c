#pragma once
// The About box, dialog 100.
#include "platform/ui/CDialogEx.h"
#include "res/ResourceIds.h"

class CAboutDlg : public CDialogEx {
public:
    CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}
};
