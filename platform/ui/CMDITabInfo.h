#pragma once
// How the document tabs of the main frame look and behave.

class CMFCTabCtrl {
public:
    enum Style {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4, // notebook tabs, slanted on their leading side
        STYLE_3D_VS2005 = 5,
        STYLE_3D_ROUNDED = 6,
        STYLE_3D_ROUNDED_SCROLL = 7,
    };
};

struct CMDITabInfo {
    CMFCTabCtrl::Style m_style = CMFCTabCtrl::STYLE_3D;
    bool m_bActiveTabCloseButton = false; // only the active tab shows its close button
    bool m_bTabIcons = true;              // tabs show their window's icon
    bool m_bAutoColor = false;            // each tab gets its own colour by position
    bool m_bDocumentMenu = false;         // a button at the right lists the open documents
};
