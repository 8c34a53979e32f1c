#pragma once
// The customize dialog: the commands by menu (and by toolbar) to put on the
// frame's toolbars, the buttons of each toolbar to remove or reorder, and
// the user toolbars to create, rename, delete and reset. It is modeless and
// deletes itself when closed; every change is written to the settings at
// once.
#include "platform/ui/CMFCToolBar.h"

#include <QDialog>

#include <memory>
#include <vector>

class CMDIFrameWndEx;
class CToolBarOwner;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

// Customization flags; the dialog keeps them for its options.
inline constexpr unsigned AFX_CUSTOMIZE_MENU_SHADOWS = 0x1;
inline constexpr unsigned AFX_CUSTOMIZE_TEXT_LABELS = 0x2;
inline constexpr unsigned AFX_CUSTOMIZE_MENU_ANIMATIONS = 0x4;
inline constexpr unsigned AFX_CUSTOMIZE_NOHELP = 0x8;

class CMFCToolBarsCustomizeDialog : public QDialog {
public:
    // frame must also be a CToolBarOwner. With menuCommands, the commands of
    // every menu given to AddMenu are offered, one category per popup.
    CMFCToolBarsCustomizeDialog(CMDIFrameWndEx* frame, bool menuCommands, unsigned flags);
    ~CMFCToolBarsCustomizeDialog() override;

    // Offers the commands of menu resource menuId (with menuCommands).
    void AddMenu(unsigned menuId);
    // Lets the user create, rename and delete toolbars of their own.
    void EnableUserDefinedToolbars(bool enable = true);
    // The command id in every category becomes a copy of button: what the
    // user puts on a toolbar from here is a copy of that.
    void ReplaceButton(unsigned id, const CMFCToolBarButton& button);
    // Shows the dialog, modeless.
    bool Create();
    unsigned GetFlags() const { return m_flags; }

    // The command button the dialog offers for id, or null.
    const CMFCToolBarButton* FindCommand(unsigned id) const;
    // Puts a copy of the offered command id at the end of bar; false when
    // the dialog offers no such command or bar is full.
    bool AddCommandToToolBar(unsigned id, CMFCToolBar& bar);
    // Makes a user toolbar; null when they are not enabled or all ten exist.
    CMFCToolBar* CreateUserToolBar(const QString& name);
    void ResetToolBar(CMFCToolBar& bar);

private:
    struct Category {
        QString name;
        std::vector<std::unique_ptr<CMFCToolBarButton>> commands;
    };

    void AddToCategory(const QString& name, const CMFCToolBarButton& command);
    void BuildToolBarCategories();
    QWidget* MakeCommandsPage();
    QWidget* MakeToolBarsPage();
    void FillCategories();
    void FillCommands();
    void ShowDescription();
    void FillToolBarChoices();
    void FillToolBarButtons();
    void FillToolBarList();
    void UpdateToolBarPageButtons();
    CMFCToolBar* ChosenToolBar() const;
    CMFCToolBar* ListedToolBar() const;
    void OnAddCommand();
    void OnRemoveButton();
    void OnMoveButton(int step);
    void OnNewToolBar();
    void OnRenameToolBar();
    void OnDeleteToolBar();
    void OnResetToolBar();
    void SaveLayout();

    CMDIFrameWndEx* m_frame;
    CToolBarOwner* m_owner;
    bool m_menuCommands;
    unsigned m_flags;
    bool m_userToolBars = false;
    std::vector<Category> m_categories; // "All Commands" is the last

    QListWidget* m_categoryList = nullptr;
    QListWidget* m_commandList = nullptr;
    QLabel* m_description = nullptr; // the chosen command's description
    QComboBox* m_toolBarChoice = nullptr;
    QListWidget* m_buttonList = nullptr;
    QListWidget* m_toolBarList = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_renameButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_resetButton = nullptr;
};
