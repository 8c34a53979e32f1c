#pragma once
// What a frame with customizable toolbars adds to its MDI frame: the user
// toolbars made in the customize dialog (at most ten), the notifications
// that its toolbars send it, and the toolbar layout kept in the settings.
#include <QString>

#include <array>
#include <vector>

class CMDIFrameWndEx;
class CMFCToolBar;

// The control ids of the user toolbars: the first, then one per index.
inline constexpr unsigned AFX_IDW_USER_TOOLBAR_FIRST = 0xE828;
inline constexpr int kMaxUserToolBars = 10;

class CToolBarOwner {
public:
    explicit CToolBarOwner(CMDIFrameWndEx& frame) : m_frame(frame) {}
    virtual ~CToolBarOwner() = default;

    // Sent by a toolbar each time it has loaded its buttons from its
    // resource. Always 0.
    virtual long OnToolbarReset(unsigned resourceId, long) { (void)resourceId; return 0; }
    // Makes a user toolbar called name, docked at the top; null when all ten
    // exist.
    virtual CMFCToolBar* OnToolbarCreateNew(const QString& name);

    // User toolbar number index (0 to 9), or null.
    CMFCToolBar* GetUserToolBarByIndex(int index) const;
    bool IsUserToolBar(const CMFCToolBar* bar) const;
    // Takes a user toolbar off the frame and destroys it; false for any
    // other toolbar.
    bool DeleteToolBar(CMFCToolBar* bar);
    // The toolbars of this frame that are not locked, in the order made.
    std::vector<CMFCToolBar*> GetCustomizableToolBars() const;

    // Writes the user toolbars, the buttons of every customizable toolbar
    // and where the toolbars are to the settings (section "ToolBars").
    void SaveToolBarState() const;
    // Brings back what SaveToolBarState wrote. Must run after the frame's
    // own toolbars are made. Entries that cannot be read are passed over,
    // so a damaged settings file costs at most the layout.
    void LoadToolBarState();

private:
    CMFCToolBar* MakeUserToolBar(int index, const QString& name);

    CMDIFrameWndEx& m_frame;
    std::array<CMFCToolBar*, kMaxUserToolBars> m_userToolBars{}; // owned by the frame window
};
