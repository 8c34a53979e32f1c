#pragma once
// Toolbars of command buttons, loaded from toolbar resources. Each button is
// a small object (a command with its picture, a separator, or a combo box)
// that the toolbar shows as an action; its command goes through the frame
// like a menu item's and follows the frame's update handlers at idle time.
// Pictures come from one table per command (the command manager), so the
// same command shows the same picture on every toolbar.
#include <QIcon>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <vector>

class CMDIFrameWndEx;
class CMFCToolBar;
class QAction;
class QToolButton;

class CMFCToolBarButton {
public:
    // A separator.
    CMFCToolBarButton() = default;
    CMFCToolBarButton(unsigned id, const QIcon& image, const QString& text = {});
    CMFCToolBarButton(const CMFCToolBarButton& other);
    CMFCToolBarButton& operator=(const CMFCToolBarButton&) = delete;
    // Takes the button's action off its toolbar.
    virtual ~CMFCToolBarButton();

    // A copy of the same kind, not yet on a toolbar.
    virtual std::unique_ptr<CMFCToolBarButton> Clone() const;

    bool IsSeparator() const { return m_nID == 0; }
    // The action that shows the button on its toolbar; null until placed.
    QAction* GetAction() const { return m_action; }

    unsigned m_nID = 0;
    QIcon m_image;
    QString m_strText;

protected:
    friend class CMFCToolBar;
    // Makes the action that shows this button on bar. The toolbar owns it.
    virtual QAction* CreateAction(CMFCToolBar& bar);

private:
    QPointer<QAction> m_action;
};

class CMFCToolBar : public QToolBar {
public:
    CMFCToolBar();
    ~CMFCToolBar() override;

    // Makes the toolbar a pane of frame, named by controlId. The buttons'
    // commands go through frame. Must run before anything else.
    bool CreateEx(CMDIFrameWndEx* frame, unsigned controlId);
    unsigned GetControlID() const { return m_controlId; }
    CMDIFrameWndEx* GetOwner() const { return m_frame; }

    // Replaces the buttons by those of the toolbar resource, then tells the
    // frame (CToolBarOwner::OnToolbarReset). A locked toolbar can be neither
    // moved nor customized. False when there is no such resource.
    bool LoadToolBar(unsigned resourceId, bool locked = false);
    unsigned GetResourceID() const { return m_resourceId; }
    bool IsLocked() const { return m_locked; }
    // Back to the resource's buttons (with the frame told), or, for a
    // toolbar without a resource (a user toolbar), no buttons.
    void RestoreOriginalState();

    // The size of every button and of the pictures on them.
    void SetSizes(QSize button, QSize image);
    QSize GetButtonSize() const { return m_buttonSize; }

    // The most buttons a toolbar holds, separators included: many times what
    // the widest screen shows in a row, and few enough to lay out at once.
    static constexpr int kMaxButtons = 256;

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    // The button at index, or null.
    CMFCToolBarButton* GetButton(int index) const;
    // Puts a copy of button at index (at the end when index is out of range);
    // returns where it went, or -1 when the toolbar is full.
    int InsertButton(const CMFCToolBarButton& button, int index = -1);
    // Replaces every button by the first kMaxButtons of buttons, laid out
    // once: a long list costs one layout, not one per button.
    void SetButtons(std::vector<std::unique_ptr<CMFCToolBarButton>> buttons);
    bool RemoveButton(int index);
    void RemoveAllButtons();
    // Moves the button at from to index to; false when either is out of range.
    bool MoveButton(int from, int to);
    // Replaces every button with command id (or only the first, all false)
    // by a copy of button. Returns how many were replaced.
    int ReplaceButton(unsigned id, const CMFCToolBarButton& button, bool all = true);

    // A last button that opens a menu whose item runs customizeCommand.
    void EnableCustomizeButton(bool enable, unsigned customizeCommand, const QString& text,
                               bool quickCustomize = true);
    bool HasCustomizeButton() const { return m_customizeCommand != 0; }

    // The buttons with command id on every toolbar, in the order the
    // toolbars were made and then in button order.
    static std::vector<CMFCToolBarButton*> GetCommandButtons(unsigned id);
    static const std::vector<CMFCToolBar*>& GetAllToolbars();

    // The command manager's picture of a command. Setting one also changes
    // it on every button with that command.
    static void SetCommandImage(unsigned id, const QIcon& image);
    static QIcon GetCmdImage(unsigned id);

private:
    void Relayout();
    void AddCustomizeButton();

    CMDIFrameWndEx* m_frame = nullptr;
    unsigned m_controlId = 0;
    unsigned m_resourceId = 0;
    bool m_locked = false;
    QSize m_buttonSize;
    std::vector<std::unique_ptr<CMFCToolBarButton>> m_buttons;
    std::vector<QPointer<QAction>> m_separators;
    unsigned m_customizeCommand = 0;
    QString m_customizeText;
    QPointer<QAction> m_customizeAction;
};
