#include "platform/ui/CMDIFrameWndEx.h"

#include "platform/core/CDocument.h"
#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/CommandDispatch.h"
#include "platform/ui/MdiTabs.h"
#include "platform/ui/MenuBuilder.h"
#include "platform/ui/MenuKeys.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/StringConvert.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>

CMDIFrameWndEx::CMDIFrameWndEx()
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    m_mdiArea->setTabsClosable(true);
    m_mdiArea->setTabsMovable(true);
    m_mdiArea->setDocumentMode(true);
    // Tabs as wide as their titles, from the left, not one across the width.
    if (auto* tabs = m_mdiArea->findChild<QTabBar*>())
        tabs->setExpanding(false);
    setCentralWidget(m_mdiArea);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window)
            m_lastActive = window;
        OnActiveFrameChanged();
    });
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        // Called by the event dispatcher itself, not through an event: guarded here.
        m_idleConnection = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            AfxRunHandler([this] { OnIdleUpdateCmdUI(); }, ReportWhen::Later);
        });
}

CMDIFrameWndEx::~CMDIFrameWndEx()
{
    disconnect(m_idleConnection);
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (CMDIChildWndEx* frame : GetChildFrames())
        delete frame;
    if (CWinAppEx* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

bool CMDIFrameWndEx::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

bool CMDIFrameWndEx::LoadFrame(unsigned resourceId, unsigned defaultStyle)
{
    CREATESTRUCT cs{defaultStyle};
    if (!PreCreateWindow(cs))
        return false;
    m_style = cs.style;
    m_resourceId = resourceId;
    if (CWinAppEx* app = AfxGetApp())
        app->PreLoadState();
    if (OnCreate() == -1)
        return false;
    ShowMenuAndAccelerators(resourceId);
    setWindowTitle(FrameTitle());
    if (m_style & WS_MAXIMIZE)
        setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

CFrameWnd* CMDIFrameWndEx::GetActiveFrame()
{
    if (CMDIChildWndEx* active = MDIGetActive())
        return active;
    return this;
}

bool CMDIFrameWndEx::OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI)
{
    if (CMDIChildWndEx* active = MDIGetActive(); active && active->OnCmdMsg(id, msg, pCmdUI))
        return true;
    if (CFrameWnd::OnCmdMsg(id, msg, pCmdUI))
        return true;
    CWinAppEx* app = AfxGetApp();
    return app && app->OnCmdMsg(id, msg, pCmdUI);
}

CMDIChildWndEx* CMDIFrameWndEx::MDIGetActive() const
{
    // The MDI area may have no active window while another application has
    // the focus: the last window it activated stands in then. A frame being
    // destroyed is no longer a CMDIChildWndEx, so the cast gives none and
    // nothing routes into it.
    QMdiSubWindow* window = m_mdiArea->activeSubWindow();
    if (!window && m_lastActive && m_mdiArea->subWindowList().contains(m_lastActive))
        window = m_lastActive;
    return dynamic_cast<CMDIChildWndEx*>(window);
}

void CMDIFrameWndEx::MDIActivate(CMDIChildWndEx* frame)
{
    m_lastActive = frame;
    m_mdiArea->setActiveSubWindow(frame);
    OnActiveFrameChanged();
}

std::vector<CMDIChildWndEx*> CMDIFrameWndEx::GetChildFrames() const
{
    std::vector<CMDIChildWndEx*> frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* frame = dynamic_cast<CMDIChildWndEx*>(window))
            frames.push_back(frame);
    return frames;
}

void CMDIFrameWndEx::ShowMaximized()
{
    // Without a window manager nothing maximizes a window, nor gives it the
    // keyboard: it is given the screen's whole work area first, and asks for
    // the keyboard itself, so that its keys work before the first click.
    if (QScreen* screen = this->screen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    activateWindow();
}

void CMDIFrameWndEx::AddChildFrame(CMDIChildWndEx* frame)
{
    // Added hidden, to be shown and activated by InitialUpdateFrame. The tab
    // bar makes the first tab of an empty area current while the area is
    // still adding the window, before the area listens to it: a shown window
    // would activate itself unseen, the area would never count it as active,
    // and every later activation of it would only repaint its frame.
    frame->hide();
    m_mdiArea->addSubWindow(frame);
}

void CMDIFrameWndEx::EnableMDITabbedGroups(bool enable, const CMDITabInfo& info)
{
    if (!enable) {
        MdiTabs::Remove(*m_mdiArea);
        m_mdiArea->setViewMode(QMdiArea::SubWindowView);
        return;
    }
    m_mdiArea->setViewMode(QMdiArea::TabbedView);
    MdiTabs::Apply(*m_mdiArea, info);
}

QAction* CMDIFrameWndEx::CreateCommandAction(unsigned id, const QString& text)
{
    QAction* action = AfxCreateCommandAction(id, text, *this, this);
    m_commandActions.emplace_back(action);
    return action;
}

void CMDIFrameWndEx::OnIdleUpdateCmdUI()
{
    // A message box shown from here runs an event loop that goes idle too.
    if (m_inIdleUpdate)
        return;
    const QScopedValueRollback guard(m_inIdleUpdate, true);
    OnActiveFrameChanged();
    std::erase_if(m_commandActions, [](const QPointer<QAction>& action) { return action.isNull(); });
    std::set<unsigned> failing;
    QStringList newFailures;
    for (QAction* action : m_commandActions) {
        QString failure;
        AfxUpdateAction(action, *this, &failure);
        if (failure.isEmpty())
            continue;
        const unsigned id = AfxCommandId(action);
        failing.insert(id);
        if (!m_failingUpdates.contains(id) && !newFailures.contains(failure))
            newFailures << failure;
    }
    // A command whose update handler keeps failing is reported once, until
    // its handler succeeds again.
    m_failingUpdates = std::move(failing);
    if (!newFailures.isEmpty())
        AfxMessageBox(newFailures.join(QStringLiteral("\n\n")), MB_ICONEXCLAMATION);
}

void CMDIFrameWndEx::OnActiveFrameChanged()
{
    CMDIChildWndEx* active = MDIGetActive();
    ShowMenuAndAccelerators(active ? active->GetSharedResourceId() : m_resourceId);
    const QString title = FrameTitle();
    if (windowTitle() != title)
        setWindowTitle(title);
}

QString CMDIFrameWndEx::FrameTitle() const
{
    QString title = AfxLoadString(m_resourceId).section(u'\n', 0, 0);
    if (m_style & FWS_ADDTOTITLE)
        if (CMDIChildWndEx* active = MDIGetActive())
            if (CDocument* document = active->GetActiveDocument())
                title += QStringLiteral(" - ") + ToQString(document->GetTitle());
    return title;
}

void CMDIFrameWndEx::ShowMenuAndAccelerators(unsigned resourceId)
{
    if (m_menuShown && resourceId == m_shownResourceId)
        return;
    menuBar()->clear();
    for (QMenu* menu : MenusFor(resourceId))
        menuBar()->addMenu(menu);
    for (auto& [id, shortcuts] : m_shortcuts)
        for (QShortcut* shortcut : shortcuts)
            shortcut->setEnabled(id == resourceId);
    for (QShortcut* shortcut : ShortcutsFor(resourceId))
        shortcut->setEnabled(true);
    m_shownResourceId = resourceId;
    m_menuShown = true;
}

const std::vector<QMenu*>& CMDIFrameWndEx::MenusFor(unsigned resourceId)
{
    auto found = m_menus.find(resourceId);
    if (found == m_menus.end()) {
        const MenuResource* menu = AfxFindMenu(resourceId);
        found = m_menus.emplace(resourceId, menu ? AfxBuildMenus(*menu, *this, this) : std::vector<QMenu*>()).first;
    }
    return found->second;
}

const std::vector<QShortcut*>& CMDIFrameWndEx::ShortcutsFor(unsigned resourceId)
{
    auto found = m_shortcuts.find(resourceId);
    if (found != m_shortcuts.end())
        return found->second;
    std::vector<QShortcut*> shortcuts;
    for (const MenuKey& key : AfxMenuKeys(resourceId)) {
        auto* shortcut = new QShortcut(key.keys, this);
        const unsigned command = key.command;
        // Keys go the same road as menus: a disabled command does not run.
        connect(shortcut, &QShortcut::activated, this, [this, command] { ExecuteCommand(*this, command); });
        shortcuts.push_back(shortcut);
    }
    return m_shortcuts.emplace(resourceId, std::move(shortcuts)).first->second;
}

bool CMDIFrameWndEx::event(QEvent* event)
{
    // A child is polished once it is whole, just before it first shows.
    if (event->type() == QEvent::ChildPolished)
        if (auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
            dialog->installEventFilter(this);
    return QMainWindow::event(event);
}

bool CMDIFrameWndEx::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog still has the keyboard while it hides: look once it is gone.
    if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(watched))
        QMetaObject::invokeMethod(this, &CMDIFrameWndEx::TakeBackKeyboard, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void CMDIFrameWndEx::TakeBackKeyboard()
{
    if (isVisible() && !QGuiApplication::focusWindow() && !QApplication::activeModalWidget())
        activateWindow();
}

void CMDIFrameWndEx::closeEvent(QCloseEvent* event)
{
    CWinAppEx* app = AfxGetApp();
    bool mayClose = false; // stays open when a question itself failed
    AfxRunHandler([&] { mayClose = !app || app->SaveAllModified(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    if (app)
        app->CloseAllDocuments();
    QMainWindow::closeEvent(event);
}
