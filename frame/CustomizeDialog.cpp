/*
 * Builds the toolbar customization dialog from resources and the frame's toolbars. The constructor
 * and AddMenu gather command categories. Each command is cloned once into its named category and
 * once into the trailing "All Commands" category. Create builds the two tabs, fills them and wires
 * the signals. From then on, each list is refilled from m_categories or from the owner's
 * customizable toolbars, so the widgets mirror the toolbars instead of holding state of their own.
 * Each edit of a toolbar goes through the bar or the owner and is followed by SaveLayout.
 * Categories are listed only by Create, so AddMenu and ReplaceButton must come before it.
 */
#include "frame/CustomizeDialog.h"

#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CToolBarOwner.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolBarResource.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Name of the category pushed first in the constructor; AddToCategory keeps it at the back by
// inserting every other category before it.
const QString kAllCommands = QStringLiteral("All Commands");

// "&Save\tCtrl+S" becomes "Save".
QString PlainMenuText(const std::string& text)
{
    // The section before the first tab drops the shortcut, then every '&' mnemonic marker is
    // removed and surrounding blanks trimmed.
    QString plain = QString::fromStdString(text).section(u'\t', 0, 0);
    plain.remove(u'&');
    return plain.trimmed();
}

// Separators get a fixed label, and a button without text is labelled by its id, e.g. id 32771
// gives "Command 32771".
QString ButtonText(const CMFCToolBarButton& button)
{
    if (button.IsSeparator())
        return QStringLiteral("(separator)");
    return button.m_strText.isEmpty() ? QStringLiteral("Command %1").arg(button.m_nID) : button.m_strText;
}

} // namespace

// m_owner is null when frame is not a CToolBarOwner; every method that needs toolbars then returns
// early or does nothing. "All Commands" must exist before BuildToolBarCategories, since
// AddToCategory inserts at end() - 1 and adds to back().
CMFCToolBarsCustomizeDialog::CMFCToolBarsCustomizeDialog(CMDIFrameWndEx* frame, bool menuCommands, unsigned flags)
    : QDialog(frame),
      m_frame(frame),
      m_owner(dynamic_cast<CToolBarOwner*>(frame)),
      m_menuCommands(menuCommands),
      m_flags(flags)
{
    // OnViewCustomize creates the dialog with new and keeps no pointer; Qt deletes it when it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Customize"));
    m_categories.push_back({kAllCommands, {}});
    BuildToolBarCategories();
}

CMFCToolBarsCustomizeDialog::~CMFCToolBarsCustomizeDialog() = default;

void CMFCToolBarsCustomizeDialog::AddMenu(unsigned menuId)
{
    // Without menuCommands, or when the menu resource is not found, nothing is added.
    const MenuResource* menu = m_menuCommands ? AfxFindMenu(menuId) : nullptr;
    if (!menu)
        return;
    for (const PopupResource& popup : menu->popups)
        for (const MenuItemResource& item : popup.items) {
            // Items with id 0, separators and the first recent-file entry are skipped. Each
            // popup's plain text names the category, so items under "&File" go to "File".
            if (item.id == 0 || (item.flags & MF_SEPARATOR) || item.id == ID_FILE_MRU_FILE1)
                continue;
            AddToCategory(PlainMenuText(popup.text),
                          CMFCToolBarButton(item.id, CMFCToolBar::GetCmdImage(item.id), PlainMenuText(item.text)));
        }
}

// Each customizable toolbar with a resource gives a category named by the bar's window title;
// entries whose command is 0 are skipped.
void CMFCToolBarsCustomizeDialog::BuildToolBarCategories()
{
    if (!m_owner)
        return;
    for (const CMFCToolBar* bar : m_owner->GetCustomizableToolBars()) {
        const ToolBarResource* resource = AfxFindToolBar(bar->GetResourceID());
        if (!resource)
            continue;
        for (const ToolBarButtonResource& entry : resource->buttons)
            if (entry.command != 0)
                AddToCategory(bar->windowTitle(), CMFCToolBarButton(entry.command, CMFCToolBar::GetCmdImage(entry.command),
                                                                    QString::fromUtf8(entry.text)));
    }
}

// A command goes into its category and, once, into "All Commands".
void CMFCToolBarsCustomizeDialog::AddToCategory(const QString& name, const CMFCToolBarButton& command)
{
    // Duplicates are judged by m_nID alone: the first clone added for an id stays, and a later one
    // with other text or image is dropped.
    auto add = [&](Category& category) {
        const bool present = std::ranges::any_of(category.commands, [&](const auto& c) { return c->m_nID == command.m_nID; });
        if (!present)
            category.commands.push_back(command.Clone());
    };
    // A new category goes just before "All Commands". found is recomputed because insert can
    // reallocate. Example: [All] becomes [File, All], and end() - 2 is File.
    auto found = std::ranges::find(m_categories, name, &Category::name);
    if (found == m_categories.end()) {
        m_categories.insert(m_categories.end() - 1, Category{name, {}});
        found = m_categories.end() - 2;
    }
    add(*found);
    // "All Commands" is deduplicated too, so a command found in a menu and on a toolbar appears
    // there once, in the form first added.
    add(m_categories.back());
}

void CMFCToolBarsCustomizeDialog::EnableUserDefinedToolbars(bool enable)
{
    m_userToolBars = enable;
}

// Replaces the command in every category, "All Commands" included. The old clone is destroyed when
// its unique_ptr is reassigned. A replacement without text keeps the old text.
void CMFCToolBarsCustomizeDialog::ReplaceButton(unsigned id, const CMFCToolBarButton& button)
{
    for (Category& category : m_categories)
        for (auto& command : category.commands)
            if (command->m_nID == id) {
                auto copy = button.Clone();
                if (copy->m_strText.isEmpty())
                    copy->m_strText = command->m_strText;
                command = std::move(copy);
            }
}

// Searching only the last category is enough, since AddToCategory adds every command to "All
// Commands" as well.
const CMFCToolBarButton* CMFCToolBarsCustomizeDialog::FindCommand(unsigned id) const
{
    for (const auto& command : m_categories.back().commands)
        if (command->m_nID == id)
            return command.get();
    return nullptr;
}

// The layout is saved only when the command exists and InsertButton returns a non-negative result.
bool CMFCToolBarsCustomizeDialog::AddCommandToToolBar(unsigned id, CMFCToolBar& bar)
{
    const CMFCToolBarButton* command = FindCommand(id);
    if (!command || bar.InsertButton(*command) < 0)
        return false;
    SaveLayout();
    return true;
}

// Needs EnableUserDefinedToolbars and an owner. A null result is reported by OnNewToolBar. The bar
// is shown and the layout saved only when one was made.
CMFCToolBar* CMFCToolBarsCustomizeDialog::CreateUserToolBar(const QString& name)
{
    if (!m_userToolBars || !m_owner)
        return nullptr;
    CMFCToolBar* bar = m_owner->OnToolbarCreateNew(name);
    if (bar) {
        bar->show();
        SaveLayout();
    }
    return bar;
}

void CMFCToolBarsCustomizeDialog::ResetToolBar(CMFCToolBar& bar)
{
    bar.RestoreOriginalState();
    SaveLayout();
}

// The pages must be made first, since the Fill methods use the widgets they create and rely on the
// signals they connect. Always returns true.
bool CMFCToolBarsCustomizeDialog::Create()
{
    auto* tabs = new QTabWidget;
    tabs->addTab(MakeCommandsPage(), QStringLiteral("Commands"));
    tabs->addTab(MakeToolBarsPage(), QStringLiteral("Toolbars"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // FillCategories selects row 0, which emits currentRowChanged and so fills the command list
    // through FillCommands.
    FillCategories();
    FillToolBarChoices();
    FillToolBarList();
    resize(560, 460);
    show();
    return true;
}

// Grid rows, top to bottom: labels, the category and command lists, the description box, the
// toolbar choice with Add, the chosen bar's buttons, then Remove and the move buttons.
QWidget* CMFCToolBarsCustomizeDialog::MakeCommandsPage()
{
    auto* page = new QWidget;
    m_categoryList = new QListWidget;
    m_categoryList->setObjectName(QStringLiteral("categories"));
    m_commandList = new QListWidget;
    m_commandList->setObjectName(QStringLiteral("commands"));
    m_description = new QLabel;
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_toolBarChoice = new QComboBox;
    m_buttonList = new QListWidget;
    auto* add = new QPushButton(QStringLiteral("&Add >>"));
    auto* remove = new QPushButton(QStringLiteral("&Remove"));
    auto* up = new QPushButton(QStringLiteral("Move &Up"));
    auto* down = new QPushButton(QStringLiteral("Move &Down"));

    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Categories:")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Commands:")), 0, 1);
    grid->addWidget(m_categoryList, 1, 0);
    grid->addWidget(m_commandList, 1, 1);
    auto* descriptionBox = new QGroupBox(QStringLiteral("Description"));
    (new QVBoxLayout(descriptionBox))->addWidget(m_description);
    grid->addWidget(descriptionBox, 2, 0, 1, 2);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(new QLabel(QStringLiteral("Toolbar:")));
    choiceRow->addWidget(m_toolBarChoice, 1);
    choiceRow->addWidget(add);
    grid->addLayout(choiceRow, 3, 0, 1, 2);
    grid->addWidget(m_buttonList, 4, 0, 1, 2);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(remove);
    editRow->addWidget(up);
    editRow->addWidget(down);
    editRow->addStretch();
    grid->addLayout(editRow, 5, 0, 1, 2);

    connect(m_categoryList, &QListWidget::currentRowChanged, this, [this] { FillCommands(); });
    connect(m_commandList, &QListWidget::currentRowChanged, this, [this] { ShowDescription(); });
    connect(m_toolBarChoice, &QComboBox::currentIndexChanged, this, [this] { FillToolBarButtons(); });
    connect(add, &QPushButton::clicked, this, [this] { OnAddCommand(); });
    // A double click on a command adds it exactly as the Add button does.
    connect(m_commandList, &QListWidget::itemDoubleClicked, this, [this] { OnAddCommand(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnRemoveButton(); });
    // Up and down move the selected button by one place, through OnMoveButton.
    connect(up, &QPushButton::clicked, this, [this] { OnMoveButton(-1); });
    connect(down, &QPushButton::clicked, this, [this] { OnMoveButton(1); });
    return page;
}

// The toolbars page: a checkable list of the owner's toolbars beside a column of New, Rename,
// Delete and Reset.
QWidget* CMFCToolBarsCustomizeDialog::MakeToolBarsPage()
{
    auto* page = new QWidget;
    m_toolBarList = new QListWidget;
    m_newButton = new QPushButton(QStringLiteral("&New..."));
    m_renameButton = new QPushButton(QStringLiteral("Re&name..."));
    m_deleteButton = new QPushButton(QStringLiteral("&Delete"));
    m_resetButton = new QPushButton(QStringLiteral("&Reset"));
    auto* column = new QVBoxLayout;
    for (QPushButton* button : {m_newButton, m_renameButton, m_deleteButton, m_resetButton})
        column->addWidget(button);
    column->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(m_toolBarList, 1);
    layout->addLayout(column);

    connect(m_toolBarList, &QListWidget::currentRowChanged, this, [this] { UpdateToolBarPageButtons(); });
    // Fires when an item's check box is toggled. The bar is found by the control id kept in the
    // item's UserRole, its visibility follows the check, and the layout is saved. FillToolBarList
    // blocks this signal while it fills the list.
    connect(m_toolBarList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Without an owner the temporary empty vector makes the loop do nothing.
        for (CMFCToolBar* bar : m_owner ? m_owner->GetCustomizableToolBars() : std::vector<CMFCToolBar*>())
            if (bar->GetControlID() == item->data(Qt::UserRole).toUInt())
                bar->setVisible(item->checkState() == Qt::Checked);
        SaveLayout();
    });
    connect(m_newButton, &QPushButton::clicked, this, [this] { OnNewToolBar(); });
    connect(m_renameButton, &QPushButton::clicked, this, [this] { OnRenameToolBar(); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { OnDeleteToolBar(); });
    connect(m_resetButton, &QPushButton::clicked, this, [this] { OnResetToolBar(); });
    return page;
}

// Called only from Create; categories added later are not listed.
void CMFCToolBarsCustomizeDialog::FillCategories()
{
    m_categoryList->clear();
    for (const Category& category : m_categories)
        m_categoryList->addItem(category.name);
    m_categoryList->setCurrentRow(0);
}

// The row is -1 when the list was cleared or is empty, and the command list then stays empty. Each
// item keeps the command id in UserRole for ShowDescription and OnAddCommand.
void CMFCToolBarsCustomizeDialog::FillCommands()
{
    m_commandList->clear();
    const int row = m_categoryList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_categories.size()))
        return;
    for (const auto& command : m_categories[static_cast<std::size_t>(row)].commands) {
        auto* item = new QListWidgetItem(command->m_image, ButtonText(*command), m_commandList);
        item->setData(Qt::UserRole, command->m_nID);
    }
}

// An empty text is shown when no command is selected.
void CMFCToolBarsCustomizeDialog::ShowDescription()
{
    const QListWidgetItem* item = m_commandList->currentItem();
    m_description->setText(item ? AfxCommandDescription(item->data(Qt::UserRole).toUInt()) : QString());
}

// The id of the chosen bar is read before clearing, so the same bar is chosen again after the
// refill, or the first one if it is gone (e.g. after a delete). FillToolBarButtons is called
// explicitly because no change signal is emitted when the index ends up unchanged.
void CMFCToolBarsCustomizeDialog::FillToolBarChoices()
{
    const unsigned chosen = m_toolBarChoice->currentData().toUInt();
    m_toolBarChoice->clear();
    if (!m_owner)
        return;
    for (const CMFCToolBar* bar : m_owner->GetCustomizableToolBars())
        m_toolBarChoice->addItem(bar->windowTitle(), bar->GetControlID());
    const int index = m_toolBarChoice->findData(chosen);
    m_toolBarChoice->setCurrentIndex(index >= 0 ? index : 0);
    FillToolBarButtons();
}

// The selected row is kept but capped to the new count. Example: row 5 with 5 buttons left becomes
// row 4. An empty list gives -1, no selection.
void CMFCToolBarsCustomizeDialog::FillToolBarButtons()
{
    const int row = m_buttonList->currentRow();
    m_buttonList->clear();
    if (const CMFCToolBar* bar = ChosenToolBar())
        for (int i = 0; i < bar->GetCount(); ++i)
            new QListWidgetItem(bar->GetButton(i)->m_image, ButtonText(*bar->GetButton(i)), m_buttonList);
    m_buttonList->setCurrentRow(std::min(row, m_buttonList->count() - 1));
}

// The QSignalBlocker stops setCheckState from reaching the itemChanged handler, which would show
// or hide bars. It also stops currentRowChanged, so UpdateToolBarPageButtons is called explicitly
// at the end.
void CMFCToolBarsCustomizeDialog::FillToolBarList()
{
    const QSignalBlocker quiet(m_toolBarList);
    const int row = m_toolBarList->currentRow();
    m_toolBarList->clear();
    if (m_owner)
        for (const CMFCToolBar* bar : m_owner->GetCustomizableToolBars()) {
            auto* item = new QListWidgetItem(bar->windowTitle(), m_toolBarList);
            item->setData(Qt::UserRole, bar->GetControlID());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // While the frame is hidden its bars report themselves hidden too, so every bar is
            // then shown as checked.
            item->setCheckState(bar->isVisible() || !m_frame->isVisible() ? Qt::Checked : Qt::Unchecked);
        }
    // The previous row is kept; with no previous row (-1) and a non-empty list, the first row is
    // selected.
    m_toolBarList->setCurrentRow(std::clamp(row, 0, m_toolBarList->count() - 1));
    UpdateToolBarPageButtons();
}

// New needs user toolbars enabled. Rename and Delete also need the listed bar to be a user
// toolbar. Reset needs only a listed bar.
void CMFCToolBarsCustomizeDialog::UpdateToolBarPageButtons()
{
    const CMFCToolBar* bar = ListedToolBar();
    const bool user = m_owner && m_owner->IsUserToolBar(bar);
    m_newButton->setEnabled(m_userToolBars);
    m_renameButton->setEnabled(m_userToolBars && user);
    m_deleteButton->setEnabled(m_userToolBars && user);
    m_resetButton->setEnabled(bar != nullptr);
}

// The bar is found by the control id stored as the combo item's data; null when no owner or no bar
// matches.
CMFCToolBar* CMFCToolBarsCustomizeDialog::ChosenToolBar() const
{
    const unsigned id = m_toolBarChoice->currentData().toUInt();
    if (m_owner)
        for (CMFCToolBar* bar : m_owner->GetCustomizableToolBars())
            if (bar->GetControlID() == id)
                return bar;
    return nullptr;
}

// Like ChosenToolBar, but for the current row of the toolbars page's list.
CMFCToolBar* CMFCToolBarsCustomizeDialog::ListedToolBar() const
{
    const QListWidgetItem* item = m_toolBarList->currentItem();
    if (m_owner && item)
        for (CMFCToolBar* bar : m_owner->GetCustomizableToolBars())
            if (bar->GetControlID() == item->data(Qt::UserRole).toUInt())
                return bar;
    return nullptr;
}

// The full-bar check comes first so the user gets an explanation instead of a silent no-op. The
// button list is then refilled and its last row selected, which is where AddCommandToToolBar puts
// the command.
void CMFCToolBarsCustomizeDialog::OnAddCommand()
{
    CMFCToolBar* bar = ChosenToolBar();
    const QListWidgetItem* item = m_commandList->currentItem();
    if (!bar || !item)
        return;
    if (bar->GetCount() >= CMFCToolBar::kMaxButtons) {
        AfxMessageBox(QStringLiteral("The toolbar \"%1\" is full: a toolbar holds at most %2 buttons, separators "
                                     "included.\nRemove a button from it first, or add the command to another "
                                     "toolbar.")
                          .arg(bar->windowTitle())
                          .arg(CMFCToolBar::kMaxButtons),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AddCommandToToolBar(item->data(Qt::UserRole).toUInt(), *bar);
    FillToolBarButtons();
    m_buttonList->setCurrentRow(m_buttonList->count() - 1);
}

// With no button selected the row is -1. The layout is saved and the list refilled only when
// RemoveButton reports success.
void CMFCToolBarsCustomizeDialog::OnRemoveButton()
{
    CMFCToolBar* bar = ChosenToolBar();
    if (!bar || !bar->RemoveButton(m_buttonList->currentRow()))
        return;
    SaveLayout();
    FillToolBarButtons();
}

// Example: row 2 with step -1 calls MoveButton(2, 1). The refill first restores row 2, then row 1
// is selected so the moved button stays selected.
void CMFCToolBarsCustomizeDialog::OnMoveButton(int step)
{
    CMFCToolBar* bar = ChosenToolBar();
    const int row = m_buttonList->currentRow();
    if (!bar || !bar->MoveButton(row, row + step))
        return;
    SaveLayout();
    FillToolBarButtons();
    m_buttonList->setCurrentRow(row + step);
}

// The name is trimmed, and a cancelled dialog or blank name does nothing. After success both
// toolbar lists are refilled and the last row of the toolbars list is selected.
void CMFCToolBarsCustomizeDialog::OnNewToolBar()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("New Toolbar"), QStringLiteral("Toolbar name:"),
                                               QLineEdit::Normal, QStringLiteral("Custom"), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    if (!CreateUserToolBar(name)) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("No more toolbars can be created."));
        return;
    }
    FillToolBarChoices();
    FillToolBarList();
    m_toolBarList->setCurrentRow(m_toolBarList->count() - 1);
}

// The user-toolbar check is repeated here although UpdateToolBarPageButtons already disables the
// button. A cancelled dialog or blank name leaves the title unchanged.
void CMFCToolBarsCustomizeDialog::OnRenameToolBar()
{
    CMFCToolBar* bar = ListedToolBar();
    if (!bar || !m_owner || !m_owner->IsUserToolBar(bar))
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Rename Toolbar"), QStringLiteral("Toolbar name:"),
                                               QLineEdit::Normal, bar->windowTitle(), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    bar->setWindowTitle(name);
    SaveLayout();
    FillToolBarChoices();
    FillToolBarList();
}

// After DeleteToolBar, both lists are refilled so that no item still refers to the deleted bar.
void CMFCToolBarsCustomizeDialog::OnDeleteToolBar()
{
    CMFCToolBar* bar = ListedToolBar();
    if (!bar || !m_owner || !m_owner->IsUserToolBar(bar))
        return;
    if (QMessageBox::question(this, windowTitle(),
                              QStringLiteral("Delete the toolbar \"%1\"?").arg(bar->windowTitle())) != QMessageBox::Yes)
        return;
    m_owner->DeleteToolBar(bar);
    SaveLayout();
    FillToolBarChoices();
    FillToolBarList();
}

// Asks first. Only the button list is refilled after the reset.
void CMFCToolBarsCustomizeDialog::OnResetToolBar()
{
    CMFCToolBar* bar = ListedToolBar();
    if (!bar)
        return;
    if (QMessageBox::question(this, windowTitle(),
                              QStringLiteral("Reset the changes made to the toolbar \"%1\"?").arg(bar->windowTitle())) !=
        QMessageBox::Yes)
        return;
    ResetToolBar(*bar);
    FillToolBarButtons();
}

// Without an owner nothing is saved.
void CMFCToolBarsCustomizeDialog::SaveLayout()
{
    if (m_owner)
        m_owner->SaveToolBarState();
}
