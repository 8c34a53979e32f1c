/*
 * Keeps every toolbar in one process-wide list and every command's picture in one shared table, so
 * a picture set for a command reaches its buttons on all toolbars. A toolbar owns its buttons as
 * objects and shows them through actions. Each change to the buttons goes through Relayout, which
 * deletes every action, makes each again from its button and then puts the customize button last.
 * Nothing is shown until CreateEx has given the toolbar its frame.
 */
#include "platform/ui/CMFCToolBar.h"

#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CToolBarOwner.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ToolBarResource.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

// Toolbars in the order they were constructed; each one takes itself out in its destructor.
std::vector<CMFCToolBar*>& AllToolbars()
{
    static std::vector<CMFCToolBar*> toolbars;
    return toolbars;
}

// Pictures by command id; entries are only added or overwritten, never removed.
std::map<unsigned, QIcon>& CommandImages()
{
    static std::map<unsigned, QIcon> images;
    return images;
}

} // namespace

CMFCToolBarButton::CMFCToolBarButton(unsigned id, const QIcon& image, const QString& text)
    : m_nID(id), m_image(image), m_strText(text)
{
}

// Copies the command, picture and text only: the copy has no action until a toolbar lays it out.
CMFCToolBarButton::CMFCToolBarButton(const CMFCToolBarButton& other)
    : m_nID(other.m_nID), m_image(other.m_image), m_strText(other.m_strText)
{
}

CMFCToolBarButton::~CMFCToolBarButton()
{
    // A QPointer that is already cleared gives null here, and deleting null does nothing.
    delete m_action.data();
}

std::unique_ptr<CMFCToolBarButton> CMFCToolBarButton::Clone() const
{
    return std::make_unique<CMFCToolBarButton>(*this);
}

QAction* CMFCToolBarButton::CreateAction(CMFCToolBar& bar)
{
    // The frame keeps the action in line with the command's update handler;
    // the toolbar owns it.
    QAction* action = bar.GetOwner()->CreateCommandAction(m_nID, m_strText);
    // Reparented so that the toolbar, not the frame, owns the action; the frame holds it only
    // through a guarded pointer and drops it at idle once it is deleted.
    action->setParent(&bar);
    action->setIcon(m_image);
    const QString tooltip = AfxCommandTooltip(m_nID);
    // The command's own tooltip, or the button text when the command has none.
    action->setToolTip(tooltip.isEmpty() ? m_strText : tooltip);
    return action;
}

CMFCToolBar::CMFCToolBar()
{
    AllToolbars().push_back(this);
}

CMFCToolBar::~CMFCToolBar()
{
    // Taken out of the registry first, so GetCommandButtons never walks a toolbar that is being
    // destroyed.
    std::erase(AllToolbars(), this);
    m_buttons.clear(); // each button takes its action with it
}

bool CMFCToolBar::CreateEx(CMDIFrameWndEx* frame, unsigned controlId)
{
    if (!frame)
        return false;
    m_frame = frame;
    m_controlId = controlId;
    setParent(frame);
    setObjectName(QStringLiteral("ToolBar-%1").arg(controlId));
    return true;
}

bool CMFCToolBar::LoadToolBar(unsigned resourceId, bool locked)
{
    const ToolBarResource* resource = AfxFindToolBar(resourceId);
    // Without CreateEx there is no frame to route the commands through, so the load is refused.
    if (!m_frame || !resource)
        return false;
    m_resourceId = resourceId;
    m_locked = locked;
    setMovable(!locked);
    // Only a toolbar without sizes takes them from the resource, with 6 pixels of margin: 16x16
    // pictures give 22x22 buttons. Sizes set earlier are kept.
    if (!m_buttonSize.isValid())
        SetSizes(resource->imageSize + QSize(6, 6), resource->imageSize);
    std::vector<std::unique_ptr<CMFCToolBarButton>> buttons;
    for (const ToolBarButtonResource& entry : resource->buttons) {
        // Command 0 in the resource marks a separator.
        if (entry.command == 0)
            buttons.push_back(std::make_unique<CMFCToolBarButton>());
        else
            buttons.push_back(std::make_unique<CMFCToolBarButton>(entry.command, GetCmdImage(entry.command),
                                                                  QString::fromUtf8(entry.text)));
    }
    SetButtons(std::move(buttons));
    // Only a frame that also derives from CToolBarOwner is told.
    if (auto* owner = dynamic_cast<CToolBarOwner*>(m_frame))
        owner->OnToolbarReset(resourceId, 0);
    return true;
}

void CMFCToolBar::RestoreOriginalState()
{
    // A resource id of 0 means the toolbar was never loaded from a resource.
    if (m_resourceId != 0)
        LoadToolBar(m_resourceId, m_locked);
    else
        RemoveAllButtons();
}

void CMFCToolBar::SetSizes(QSize button, QSize image)
{
    m_buttonSize = button;
    setIconSize(image);
    Relayout();
}

CMFCToolBarButton* CMFCToolBar::GetButton(int index) const
{
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)].get() : nullptr;
}

int CMFCToolBar::InsertButton(const CMFCToolBarButton& button, int index)
{
    if (GetCount() >= kMaxButtons)
        return -1;
    // With 3 buttons, an index of 7 or of -1 puts the copy at 3.
    if (index < 0 || index > GetCount())
        index = GetCount();
    m_buttons.insert(m_buttons.begin() + index, button.Clone());
    Relayout();
    return index;
}

void CMFCToolBar::SetButtons(std::vector<std::unique_ptr<CMFCToolBarButton>> buttons)
{
    if (buttons.size() > static_cast<std::size_t>(kMaxButtons))
        buttons.resize(static_cast<std::size_t>(kMaxButtons));
    m_buttons = std::move(buttons); // the buttons replaced take their actions with them
    Relayout();
}

bool CMFCToolBar::RemoveButton(int index)
{
    if (!GetButton(index))
        return false;
    m_buttons.erase(m_buttons.begin() + index);
    Relayout();
    return true;
}

void CMFCToolBar::RemoveAllButtons()
{
    m_buttons.clear();
    Relayout();
}

bool CMFCToolBar::MoveButton(int from, int to)
{
    if (!GetButton(from) || !GetButton(to))
        return false;
    auto moved = std::move(m_buttons[static_cast<std::size_t>(from)]);
    m_buttons.erase(m_buttons.begin() + from);
    // The target index counts in the list without the moved button: moving from 0 to 2 in A,B,C
    // gives B,C,A.
    m_buttons.insert(m_buttons.begin() + to, std::move(moved));
    Relayout();
    return true;
}

int CMFCToolBar::ReplaceButton(unsigned id, const CMFCToolBarButton& button, bool all)
{
    int replaced = 0;
    for (auto& slot : m_buttons) {
        if (slot->m_nID != id)
            continue;
        auto copy = button.Clone();
        // A copy without text keeps the text of the button it replaces.
        if (copy->m_strText.isEmpty())
            copy->m_strText = slot->m_strText;
        // The replaced button is destroyed here, and its action goes with it.
        slot = std::move(copy);
        ++replaced;
        if (!all)
            break;
    }
    if (replaced > 0)
        Relayout();
    return replaced;
}

void CMFCToolBar::EnableCustomizeButton(bool enable, unsigned customizeCommand, const QString& text, bool)
{
    m_customizeCommand = enable ? customizeCommand : 0;
    m_customizeText = text;
    // The customize button is the last: the buttons before it stay as laid out.
    delete m_customizeAction.data();
    if (m_frame)
        AddCustomizeButton();
}

std::vector<CMFCToolBarButton*> CMFCToolBar::GetCommandButtons(unsigned id)
{
    std::vector<CMFCToolBarButton*> found;
    for (const CMFCToolBar* bar : AllToolbars())
        for (const auto& button : bar->m_buttons)
            if (button->m_nID == id)
                found.push_back(button.get());
    return found;
}

const std::vector<CMFCToolBar*>& CMFCToolBar::GetAllToolbars()
{
    return AllToolbars();
}

void CMFCToolBar::SetCommandImage(unsigned id, const QIcon& image)
{
    CommandImages()[id] = image;
    // Buttons already laid out get the picture on their action at once; the others show it at
    // their next layout.
    for (CMFCToolBarButton* button : GetCommandButtons(id)) {
        button->m_image = image;
        if (QAction* action = button->GetAction())
            action->setIcon(image);
    }
}

QIcon CMFCToolBar::GetCmdImage(unsigned id)
{
    const auto found = CommandImages().find(id);
    // A command with no picture gets an empty icon.
    return found == CommandImages().end() ? QIcon() : found->second;
}

// Shows the buttons anew: every action is made again from its button, so
// the widgets always follow the button objects.
void CMFCToolBar::Relayout()
{
    // Before CreateEx the buttons are only kept; they first show at the next change that lays them
    // out, such as LoadToolBar.
    if (!m_frame)
        return;
    // Painting is off while every action is removed and made again, so a half-built toolbar is
    // never drawn.
    setUpdatesEnabled(false);
    for (QPointer<QAction>& separator : m_separators)
        delete separator.data();
    m_separators.clear();
    delete m_customizeAction.data();
    for (const auto& button : m_buttons)
        delete button->m_action.data();

    for (const auto& button : m_buttons) {
        QAction* action = nullptr;
        if (button->IsSeparator()) {
            action = new QAction(this);
            action->setSeparator(true);
            m_separators.emplace_back(action);
        } else {
            action = button->CreateAction(*this);
            button->m_action = action;
        }
        addAction(action);
        // Only command buttons get the minimum size from SetSizes; separators keep their own.
        if (m_buttonSize.isValid() && !button->IsSeparator())
            if (auto* tool = qobject_cast<QToolButton*>(widgetForAction(action)))
                tool->setMinimumSize(m_buttonSize);
    }
    // Made again last, since it was deleted above along with the other actions.
    AddCustomizeButton();
    setUpdatesEnabled(true);
}

void CMFCToolBar::AddCustomizeButton()
{
    if (m_customizeCommand == 0)
        return;
    auto* button = new QToolButton;
    auto* menu = new QMenu(button);
    // The lambda copies the command and the frame, not the toolbar, so the menu item reads no
    // toolbar member when it runs.
    const unsigned command = m_customizeCommand;
    CMDIFrameWndEx* frame = m_frame;
    menu->addAction(m_customizeText, menu, [frame, command] { ExecuteCommand(*frame, command); });
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    button->setToolTip(m_customizeText);
    button->setObjectName(QStringLiteral("CustomizeButton"));
    // The arrow type already draws the down arrow, so the sheet hides the menu indicator to keep a
    // second one from being drawn.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    // Kept so that the next Relayout or EnableCustomizeButton can delete it.
    m_customizeAction = addWidget(button);
}
