#pragma once
// The program's Qt application; the tests make it too. Every event it
// delivers runs as a handler of the framework (AfxDeliverEvent): what escapes
// code of ours that Qt calls outside a view (a slot of a signal that input
// raised, a timer, a queued or single-shot call, an event of a frame or a
// dialog) is reported once the event is over, every view gives up its
// gesture, and the program goes on.
//
// Trap: Qt is built without exceptions, so its own frames between notify and
// the handler are left without their clean-up: a slot that a button's click
// raised leaves Qt's copy of the mouse event behind (a few hundred bytes).
// The views catch their events nearer, at their own entries (CView::event
// and viewportEvent): between those and a handler of the view lies only
// Qt's dispatch by event type (the scroll area's, QFrame::event and
// QWidget::event), which for the events the views handle holds nothing to
// clean up. This is the net for the rest.
#include <QApplication>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
