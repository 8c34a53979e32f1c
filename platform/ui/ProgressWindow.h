#pragma once
// The window that shows how far long work on the user-interface thread has
// come. The work calls Step now and then. Nothing shows until the work looks
// like lasting about a second; then a modal window shows the steps done out
// of how many. While it shows, Step lets the program's windows repaint, and
// no other window takes the user's input, so no command runs inside the work.
#include <QElapsedTimer>
#include <QString>

#include <cstdint>
#include <memory>

class QProgressDialog;
class QWidget;

class CProgressWindow {
public:
    // labelPattern holds %1 for the steps done and %2 for all of them.
    CProgressWindow(const QString& title, const QString& labelPattern, QWidget* parent);
    ~CProgressWindow();
    CProgressWindow(const CProgressWindow&) = delete;
    CProgressWindow& operator=(const CProgressWindow&) = delete;

    // done of total steps. Cheap when called often: the window is brought up
    // to date about twenty times a second. False once the user has asked the
    // work to stop (Cancel, Esc or the close box); the window then stays,
    // still blocking the others, until it is destroyed.
    bool Step(std::int64_t done, std::int64_t total);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QString m_labelPattern;
    QElapsedTimer m_sinceUpdate;
    bool m_stopAsked = false;
};

// How long work runs before its window shows, 1000 ms unless set; returns
// the delay it replaces. Tests set 0, so that the window shows at the work's
// first step however fast the machine is.
int SetProgressWindowDelay(int milliseconds);
