#pragma once
// What the main frame and the document frames have in common: a window that
// shows an active view, and the road to that view's document.
#include "platform/ui/CCmdTarget.h"

#include <QString>

class CDocument;
class CView;
class QWidget;

class CFrameWnd : public CCmdTarget {
public:
    // The active document frame of an MDI frame, or this frame itself.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // The view this frame shows; none on a main frame.
    virtual CView* GetActiveView() const { return nullptr; }
    // The active view's document; none without an active view.
    CDocument* GetActiveDocument() const;

    virtual QWidget* GetWindow() = 0;
    void SetWindowText(const QString& text);
};
