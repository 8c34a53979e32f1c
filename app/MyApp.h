#pragma once
// The application object: start-up (settings, the document template, the
// main frame, the command line, the launch counter) and shut-down.
#include "platform/ui/CWinAppEx.h"

class CMyApp : public CWinAppEx {
public:
    CMyApp();

    bool InitInstance() override;
    // Registers the view's context menu.
    void PreLoadState() override;

    void OnAppAbout();

    // Command id (205 to 219) of the current visual look; the main frame
    // sets it.
    unsigned m_appLook = 0;
};
