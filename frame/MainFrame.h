#pragma once
// The application's main window: an MDI frame whose document windows are
// tabs. Loaded once at start-up from resource 128.
#include "platform/ui/CMDIFrameWndEx.h"

class CMainFrame : public CMDIFrameWndEx {
public:
    // The window is always made maximized, whatever style was asked for.
    bool PreCreateWindow(CREATESTRUCT& cs) override;
};
