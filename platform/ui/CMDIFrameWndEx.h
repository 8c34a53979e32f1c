#pragma once
// The main frame: a main window whose document frames are tabs of an MDI
// area. It shows its own menu and keys while no document frame is active and
// the active frame's otherwise (a menu's keys: AfxMenuKeys), routes every
// command to the active frame first, then its own map, then the application,
// and keeps command buttons up to date at idle time.
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMDITabInfo.h"
#include "platform/ui/WindowStyles.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>

#include <map>
#include <set>
#include <vector>

class CMDIChildWndEx;
class QAction;
class QMdiArea;
class QMenu;
class QShortcut;

class CMDIFrameWndEx : public QMainWindow, public CFrameWnd {
public:
    CMDIFrameWndEx();
    // Closes the document frames while the main frame is still whole: the
    // MDI area's signals are cut first, since they fire while it loses its
    // windows and their receiver would be half destroyed.
    ~CMDIFrameWndEx() override;

    // Adjusts the creation parameters; false stops the creation.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // Makes the window: the title is string resourceId, the menu while no
    // document frame is active is menu resourceId. Calls the application's
    // PreLoadState, then OnCreate; false when either creation step fails.
    virtual bool LoadFrame(unsigned resourceId, unsigned defaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);

    CFrameWnd* GetActiveFrame() override;
    QWidget* GetWindow() override { return this; }
    bool OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI) override;

    // The active document frame, or none.
    CMDIChildWndEx* MDIGetActive() const;
    void MDIActivate(CMDIChildWndEx* frame);
    std::vector<CMDIChildWndEx*> GetChildFrames() const;
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    // Shows the window maximized and active, whatever state the process
    // started in.
    void ShowMaximized();
    // Adds a new document frame as a tab, hidden until its InitialUpdateFrame
    // shows and activates it.
    void AddChildFrame(CMDIChildWndEx* frame);
    // Document frames as tabs with the given tab settings, or, when not
    // enabled, as plain windows in the area.
    void EnableMDITabbedGroups(bool enable, const CMDITabInfo& info);

    // An action (for a toolbar button) that runs id through this frame and
    // follows the command's update handler at idle time.
    QAction* CreateCommandAction(unsigned id, const QString& text);
    // Brings every command button, the title and the menu in line with the
    // update handlers; runs whenever the event loop is about to sleep. A pass
    // that finds them as they were touches no widget and posts nothing, or
    // the loop would wake at once and never sleep. What update handlers
    // throw is reported in one message box after the refresh; a call while
    // that box is open does nothing.
    void OnIdleUpdateCmdUI();

protected:
    // After the window is made: toolbars and the like. -1 stops the creation.
    virtual int OnCreate() { return 0; }

    // Asks about every modified document and closes them all, or stays open.
    void closeEvent(QCloseEvent* event) override;
    // Watches the dialogs over this window as they show (see TakeBackKeyboard).
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnActiveFrameChanged();
    // Without a window manager nothing gives this window the keyboard back
    // when a dialog over it closes, and its keys would do nothing: it takes
    // it back itself once no window of the program has it and no other
    // dialog is up.
    void TakeBackKeyboard();
    void ShowMenuAndAccelerators(unsigned resourceId);
    const std::vector<QMenu*>& MenusFor(unsigned resourceId);
    const std::vector<QShortcut*>& ShortcutsFor(unsigned resourceId);
    QString FrameTitle() const;

    QMdiArea* m_mdiArea = nullptr;
    QPointer<QMdiSubWindow> m_lastActive; // the document window last made active
    unsigned m_resourceId = 0;
    unsigned m_style = 0;
    unsigned m_shownResourceId = 0;
    bool m_menuShown = false;
    std::map<unsigned, std::vector<QMenu*>> m_menus;
    std::map<unsigned, std::vector<QShortcut*>> m_shortcuts;
    // Guarded pointers, never a destroyed() connection: actions die during
    // ~QWidget, when this object is no longer a CMDIFrameWndEx.
    std::vector<QPointer<QAction>> m_commandActions;
    QMetaObject::Connection m_idleConnection;
    bool m_inIdleUpdate = false;
    std::set<unsigned> m_failingUpdates; // commands whose update failure was reported
};
