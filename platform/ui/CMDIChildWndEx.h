#pragma once
// The frame of one document window: a tab of the main frame's MDI area that
// shows one view. Commands reach its view (and the view's document) first,
// then the frame's own map.
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/WindowStyles.h"

#include <QMdiSubWindow>

#include <functional>

class CMDIFrameWndEx;

class CMDIChildWndEx : public QMdiSubWindow, public CFrameWnd {
public:
    CMDIChildWndEx();
    // Deletes the view first, then tells the template, which drops the
    // document: the view never outlives the frame, the document never
    // outlives the view.
    ~CMDIChildWndEx() override;

    // Adjusts the creation parameters; false stops the creation.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);

    CView* GetActiveView() const override { return m_pView; }
    QWidget* GetWindow() override { return this; }
    bool OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI) override;

    // The menu and accelerator table shown while this frame is active.
    unsigned GetSharedResourceId() const { return m_sharedResourceId; }
    CMDIFrameWndEx* GetMainFrame() const;

    // Used by the document template.
    void Create(CView* view, unsigned sharedResourceId, std::function<void(CMDIChildWndEx*)> onDestroyed);
    // Runs the view's initial update and shows the frame. False when the
    // initial update failed: the failure is reported once the event is
    // over, and the frame, still hidden, must be deleted by the caller.
    bool InitialUpdateFrame();

protected:
    // Asks the document whether it may close (the save prompt).
    void closeEvent(QCloseEvent* event) override;

private:
    CView* m_pView = nullptr;
    unsigned m_style = 0;
    unsigned m_sharedResourceId = 0;
    std::function<void(CMDIChildWndEx*)> m_onDestroyed;
};
