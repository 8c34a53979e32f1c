#include "platform/ui/MdiTabs.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Soft colours, far enough apart that neighbouring tabs are told apart.
constexpr std::array<QRgb, 7> kAutoColors = {
    qRgb(160, 196, 238), qRgb(244, 206, 146), qRgb(172, 214, 164), qRgb(226, 172, 200),
    qRgb(246, 236, 152), qRgb(190, 178, 226), qRgb(156, 214, 212),
};

constexpr int kInactiveDrop = 2; // inactive tabs sit this much lower than the active one

QTabBar::ButtonPosition CloseButtonSide(const QTabBar& bar)
{
    return static_cast<QTabBar::ButtonPosition>(
        bar.style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, &bar));
}

// The outline of a tab: a notebook tab slants on its leading side, other
// styles keep the rectangle. The slant stays inside the tab's own rectangle.
QPainterPath TabShape(const QRectF& r, CMFCTabCtrl::Style style, bool rightToLeft, qreal slant)
{
    QPainterPath path;
    if (style != CMFCTabCtrl::STYLE_3D_ONENOTE) {
        path.addRect(r);
        return path;
    }
    const qreal corner = 3;
    QPolygonF shape;
    shape << QPointF(r.left(), r.bottom()) << QPointF(r.left() + slant, r.top() + corner)
          << QPointF(r.left() + slant + corner, r.top()) << QPointF(r.right() - corner, r.top())
          << QPointF(r.right(), r.top() + corner) << QPointF(r.right(), r.bottom());
    if (rightToLeft) {
        // Mirror about the rectangle's vertical centre line.
        for (QPointF& point : shape)
            point.setX(r.left() + r.right() - point.x());
    }
    path.addPolygon(shape);
    path.closeSubpath();
    return path;
}

} // namespace

MdiTabs* MdiTabs::Apply(QMdiArea& area, const CMDITabInfo& info)
{
    Remove(area);
    auto* bar = area.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        return nullptr;
    return new MdiTabs(area, *bar, info);
}

void MdiTabs::Remove(QMdiArea& area)
{
    // No meta-object of its own, so findChildren would not tell it apart.
    std::vector<MdiTabs*> applied;
    for (QObject* child : area.children())
        if (auto* tabs = dynamic_cast<MdiTabs*>(child))
            applied.push_back(tabs);
    for (MdiTabs* tabs : applied) {
        if (tabs->m_bar) {
            tabs->m_bar->removeEventFilter(tabs);
            delete tabs->m_menuButton;
            tabs->m_menuButton = nullptr;
            tabs->PlaceDocumentMenuButton(); // the bar takes the whole width back
            for (int i = 0; i < tabs->m_bar->count(); ++i)
                if (QWidget* button = tabs->m_bar->tabButton(i, CloseButtonSide(*tabs->m_bar)))
                    button->show();
            tabs->m_bar->update();
        }
        delete tabs;
    }
}

QColor MdiTabs::AutoColor(int index)
{
    return QColor(kAutoColors[static_cast<size_t>(index) % kAutoColors.size()]);
}

MdiTabs::MdiTabs(QMdiArea& area, QTabBar& bar, const CMDITabInfo& info)
    : QObject(&area), m_area(area), m_bar(&bar), m_info(info)
{
    bar.installEventFilter(this);
    connect(&bar, &QTabBar::currentChanged, this, [this] { Sync(); });
    connect(&bar, &QTabBar::tabMoved, this, [this] { Sync(); });
    if (m_info.m_bDocumentMenu) {
        m_menuButton = new QToolButton(&area);
        m_menuButton->setObjectName(QStringLiteral("documentMenu"));
        m_menuButton->setArrowType(Qt::DownArrow);
        m_menuButton->setAutoRaise(true);
        m_menuButton->setPopupMode(QToolButton::InstantPopup);
        // The arrow says it all; the menu indicator would draw a second one.
        // The bar's bottom line runs on under the button.
        m_menuButton->setStyleSheet(QStringLiteral("QToolButton { border: none; border-bottom: 1px solid palette(mid); }"
                                                   "QToolButton:hover { background: palette(midlight); }"
                                                   "QToolButton::menu-indicator { image: none; width: 0px; }"));
        m_menuButton->setMenu(new QMenu(m_menuButton));
        connect(m_menuButton->menu(), &QMenu::aboutToShow, this, [this] { FillDocumentMenu(); });
        PlaceDocumentMenuButton();
        m_menuButton->show();
    }
    Sync();
    bar.update();
}

bool MdiTabs::eventFilter(QObject*, QEvent* event)
{
    // Watches the tab bar alone. The type comes first: the bar sends events
    // while it is destroyed, when m_bar may no longer be looked at.
    switch (event->type()) {
    case QEvent::Paint:
        // The area sets icons and the bar shows close buttons on its own, as
        // tabs come and go; whatever slipped through is put right here.
        Sync();
        PaintTabs(*static_cast<QPaintEvent*>(event));
        return true;
    case QEvent::Resize:
    case QEvent::Move:
        if (m_menuButton)
            PlaceDocumentMenuButton();
        return false;
    default:
        return false;
    }
}

void MdiTabs::Sync()
{
    const QTabBar::ButtonPosition side = CloseButtonSide(*m_bar);
    for (int i = 0; i < m_bar->count(); ++i) {
        if (m_info.m_bActiveTabCloseButton)
            if (QWidget* button = m_bar->tabButton(i, side); button && button->isHidden() == (i == m_bar->currentIndex()))
                button->setVisible(i == m_bar->currentIndex());
        if (!m_info.m_bTabIcons && !m_bar->tabIcon(i).isNull())
            m_bar->setTabIcon(i, QIcon());
    }
}

void MdiTabs::PaintTabs(QPaintEvent& event)
{
    QPainter painter(m_bar);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = m_bar->palette();
    const QColor outline = palette.color(QPalette::Mid);
    const int current = m_bar->currentIndex();
    const bool rightToLeft = m_bar->isRightToLeft();
    const QTabBar::ButtonPosition closeSide = CloseButtonSide(*m_bar);

    painter.setPen(outline);
    painter.drawLine(QPointF(0, m_bar->height() - 0.5), QPointF(m_bar->width(), m_bar->height() - 0.5));

    // The active tab last, over the line and its neighbours' edges.
    std::vector<int> order;
    for (int i = 0; i < m_bar->count(); ++i)
        if (i != current)
            order.push_back(i);
    if (current >= 0)
        order.push_back(current);

    for (int i : order) {
        const QRect rect = m_bar->tabRect(i);
        if (!rect.intersects(event.rect()))
            continue;
        const bool active = i == current;
        QRectF shapeRect = QRectF(rect).adjusted(0.5, 0.5, -0.5, active ? 0.5 : -0.5);
        if (!active)
            shapeRect.setTop(shapeRect.top() + kInactiveDrop);
        const qreal slant = m_info.m_style == CMFCTabCtrl::STYLE_3D_ONENOTE ? std::min(shapeRect.height() / 2, 10.0) : 0;
        QColor fill = m_info.m_bAutoColor ? AutoColor(i) : palette.color(active ? QPalette::Base : QPalette::Button);
        if (active)
            fill = fill.lighter(112);
        else if (m_info.m_bAutoColor)
            fill = fill.darker(104);
        const QPainterPath shape = TabShape(shapeRect, m_info.m_style, rightToLeft, slant);
        painter.fillPath(shape, fill);
        painter.strokePath(shape, QPen(outline, active ? 1.2 : 1));

        // The label between the slant and the close button.
        QRect textRect = rect.adjusted(0, active ? 0 : kInactiveDrop, 0, 0);
        int leading = static_cast<int>(slant) + 4;
        int trailing = 4;
        if (QWidget* button = m_bar->tabButton(i, closeSide); button && !button->isHidden())
            trailing += button->width() + 2;
        textRect.adjust(rightToLeft ? trailing : leading, 0, rightToLeft ? -leading : -trailing, 0);
        const QColor textColor = m_bar->tabTextColor(i);
        painter.setPen(textColor.isValid() ? textColor : palette.color(QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignCenter,
                         m_bar->fontMetrics().elidedText(m_bar->tabText(i), Qt::ElideRight, textRect.width()));
    }
}

void MdiTabs::PlaceDocumentMenuButton()
{
    // The area lays its bar out across the whole width, again and again; the
    // bar is cut short here each time so that the button never covers a tab
    // or the bar's scroll buttons. Setting the same geometry twice is a no-op.
    // The bar is taken to sit at the top of the area, where the frame keeps it.
    QRect content = m_area.contentsRect();
    if (QScrollBar* scrollBar = m_area.verticalScrollBar(); scrollBar && scrollBar->isVisible())
        content.setWidth(content.width() - scrollBar->width());
    const int side = std::max(m_bar->height() - 4, 12);
    const int reserve = m_menuButton ? side + 4 : 0;
    const QRect bar(content.left(), m_bar->y(), content.width() - reserve, m_bar->height());
    m_bar->setGeometry(QStyle::visualRect(m_area.layoutDirection(), content, bar));
    if (!m_menuButton)
        return;
    const QRect button(content.right() - reserve + 1, m_bar->y(), reserve, m_bar->height());
    m_menuButton->setGeometry(QStyle::visualRect(m_area.layoutDirection(), content, button));
    m_menuButton->raise();
}

void MdiTabs::FillDocumentMenu()
{
    QMenu* menu = m_menuButton->menu();
    menu->clear();
    QMdiSubWindow* active = m_area.currentSubWindow();
    for (QMdiSubWindow* window : m_area.subWindowList(QMdiArea::CreationOrder)) {
        QString title = window->windowTitle();
        title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
        QAction* action = menu->addAction(title);
        action->setCheckable(true);
        action->setChecked(window == active);
        connect(action, &QAction::triggered, this, [this, target = QPointer<QMdiSubWindow>(window)] {
            if (target)
                m_area.setActiveSubWindow(target);
        });
    }
}
