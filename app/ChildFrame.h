#pragma once
// The frame of each document window. The view sets its caption itself.
#include "platform/ui/CMDIChildWndEx.h"

class CChildFrame : public CMDIChildWndEx {
public:
    // Keeps the document's title out of the caption.
    bool PreCreateWindow(CREATESTRUCT& cs) override;
};
