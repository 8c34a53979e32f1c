/*
 * Keeps a combo box's entries and its selection in the button itself, so a clone or a new layout
 * builds the widget again from them. Changes made through the button are copied into the widget
 * with its signals blocked. Only a user's choice in the widget, through activated, comes back
 * through SelectItem and runs the button's command.
 */
#include "platform/ui/CMFCToolBarComboBoxButton.h"

#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CommandDispatch.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidgetAction>

CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton(unsigned id, const QIcon& image, unsigned style, int width)
    : CMFCToolBarButton(id, image), m_style(style), m_width(width)
{
}

// The widget and toolbar pointers are not copied: the copy has no widget until a toolbar makes its
// action.
CMFCToolBarComboBoxButton::CMFCToolBarComboBoxButton(const CMFCToolBarComboBoxButton& other)
    : CMFCToolBarButton(other),
      m_style(other.m_style),
      m_width(other.m_width),
      m_items(other.m_items),
      m_selected(other.m_selected)
{
}

std::unique_ptr<CMFCToolBarButton> CMFCToolBarComboBoxButton::Clone() const
{
    return std::make_unique<CMFCToolBarComboBoxButton>(*this);
}

int CMFCToolBarComboBoxButton::AddItem(const QString& text)
{
    // The list holds at most 100 entries: a 101st is refused.
    if (GetCount() >= kMaxItems)
        return -1;
    m_items << text;
    if (m_combo) {
        const QSignalBlocker quiet(m_combo);
        m_combo->addItem(text);
        // The combo box makes its first entry current when one is added to an empty list; putting
        // m_selected back keeps the widget in line with the button, so -1 stays -1.
        m_combo->setCurrentIndex(m_selected);
    }
    return GetCount() - 1;
}

bool CMFCToolBarComboBoxButton::SelectItem(int index, bool notify)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_selected = index;
    if (m_combo) {
        const QSignalBlocker quiet(m_combo);
        m_combo->setCurrentIndex(index);
    }
    // Without a toolbar or a frame the selection still changes, but no command runs.
    if (notify && m_bar && m_bar->GetOwner())
        ExecuteCommand(*m_bar->GetOwner(), m_nID);
    return true;
}

QString CMFCToolBarComboBoxButton::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[index] : QString();
}

QAction* CMFCToolBarComboBoxButton::CreateAction(CMFCToolBar& bar)
{
    auto* combo = new QComboBox;
    combo->setEditable(m_style != CBS_DROPDOWNLIST);
    combo->addItems(m_items);
    combo->setCurrentIndex(m_selected);
    combo->setMinimumWidth(m_width);
    combo->setToolTip(m_strText);
    combo->setFocusPolicy(Qt::ClickFocus);
    // activated fires only for a user's choice, never for setCurrentIndex; with combo as the
    // context object, the connection ends when the widget goes.
    QObject::connect(combo, &QComboBox::activated, combo, [this](int index) { OnUserChoice(index); });
    m_combo = combo;
    m_bar = &bar;
    auto* action = new QWidgetAction(&bar);
    action->setDefaultWidget(combo); // the action owns the widget from here on
    action->setText(m_strText);
    return action;
}

void CMFCToolBarComboBoxButton::OnUserChoice(int index)
{
    SelectItem(index, true);
}
