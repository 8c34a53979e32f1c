/*
 * Provides the main MDI frame. The constructor registers the toolbar resources, reads the stored
 * look id and builds the message map. OnCreate applies the look, sets up tabbed MDI and creates
 * the main toolbar and both palette bars, then loads the glyph catalogue. LoadFrame restores the
 * saved toolbar state. The handlers open the customize dialog, switch and store the look, open the
 * user guide and edit the stored export quality. m_created, set only at the end of OnCreate,
 * decides whether the destructor saves the toolbar layout.
 */
#include "frame/MainFrame.h"

#include "export/ExportSettings.h"
#include "frame/CustomizeDialog.h"
#include "frame/HelpDocument.h"
#include "frame/ExportQualityDlg.h"
#include "frame/PaletteBars.h"
#include "frame/SettingsSection.h"
#include "frame/SizeCombo.h"
#include "frame/VisualLooks.h"
#include "frame/WindowsDialog.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/CZoomView.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "res/ResourceIds.h"
#include "res/ToolbarImages.h"
#include "res/Toolbars.h"

#include <QApplication>

#include <climits>
#include <filesystem>
#include <system_error>

namespace {

constexpr unsigned AFX_IDW_TOOLBAR = 0xE800;
// Handed to the customize dialog, which only keeps them for GetFlags.
constexpr unsigned kCustomizeFlags = AFX_CUSTOMIZE_MENU_SHADOWS | AFX_CUSTOMIZE_TEXT_LABELS |
                                     AFX_CUSTOMIZE_MENU_ANIMATIONS | AFX_CUSTOMIZE_NOHELP;
const QString kApplicationLook = QStringLiteral("ApplicationLook");

} // namespace

// m_appLook refers to the caller's variable, so each look change here is seen by the caller too.
CMainFrame::CMainFrame(unsigned& appLook)
    : CToolBarOwner(static_cast<CMDIFrameWndEx&>(*this)), m_appLook(appLook)
{
    // Registered before anything looks up a toolbar resource: LoadToolBar, the palette bars, the
    // customize dialog and resets.
    AfxSetToolBarResources(ToolBarTable());
    const CWinAppEx* app = AfxGetApp();
    // Every id is served: one without a look of its own keeps the manager
    // in its Office 2007 style (ChooseVisualLook).
    m_appLook = app ? static_cast<unsigned>(app->GetInt(kApplicationLook, ID_VIEW_APPLOOK_VS_2008, INT_MIN, INT_MAX))
                    : ID_VIEW_APPLOOK_VS_2008;
    // Show Full Page and Export Quality are enabled only while a view is active; the help command
    // is always enabled.
    MessageMap()
        .OnCommand(ID_WINDOW_MANAGER, this, &CMainFrame::OnWindowManager)
        .OnCommand(ID_VIEW_CUSTOMIZE, this, &CMainFrame::OnViewCustomize)
        .OnCommand(ID_TOGGLE_TYPE_MODE, this, &CMainFrame::OnToggleTypeMode)
        .OnUpdateCommand(ID_TOGGLE_TYPE_MODE, this, &CMainFrame::OnUpdateToggleTypeMode)
        .OnCommand(ID_ZOOM_IN_MODE, this, &CMainFrame::OnZoomInMode)
        .OnUpdateCommand(ID_ZOOM_IN_MODE, this, &CMainFrame::OnUpdateZoomInMode)
        .OnCommand(ID_ZOOM_OUT_MODE, this, &CMainFrame::OnZoomOutMode)
        .OnUpdateCommand(ID_ZOOM_OUT_MODE, this, &CMainFrame::OnUpdateZoomOutMode)
        .OnCommand(ID_SHOW_FULL_PAGE, this, &CMainFrame::OnShowFullPage)
        .OnUpdateCommand(ID_SHOW_FULL_PAGE, this, &CMainFrame::OnUpdateNeedsActiveView)
        .OnCommandRange(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, this, &CMainFrame::OnApplicationLook)
        .OnUpdateCommandRange(ID_VIEW_APPLOOK_FIRST, ID_VIEW_APPLOOK_LAST, this, &CMainFrame::OnUpdateApplicationLook)
        .OnCommand(ID_PDF_HELP, this, &CMainFrame::OnPdfHelp)
        .OnUpdateCommand(ID_PDF_HELP, this, &CMainFrame::OnUpdateAlwaysEnabled)
        .OnCommand(ID_EXPORT_QUALITY, this, &CMainFrame::OnExportQuality)
        .OnUpdateCommand(ID_EXPORT_QUALITY, this, &CMainFrame::OnUpdateNeedsActiveView);
}

CMainFrame::~CMainFrame()
{
    // A frame whose creation failed half-way has no layout worth keeping.
    if (m_created)
        SaveToolBarState();
    DestroyWords(m_clipboardWords);
}

// The style replaces whatever the base set, so the frame opens maximized with the document name in
// its title.
bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWndEx::PreCreateWindow(cs))
        return false;
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE | FWS_ADDTOTITLE;
    return true;
}

bool CMainFrame::LoadFrame(unsigned resourceId, unsigned defaultStyle)
{
    if (!CMDIFrameWndEx::LoadFrame(resourceId, defaultStyle))
        return false;
    // The user toolbars present after the state is loaded get the customize button, as new ones do
    // in OnToolbarCreateNew.
    LoadToolBarState();
    const QString customize = AfxLoadString(IDS_TOOLBAR_CUSTOMIZE);
    for (int i = 0; i < kMaxUserToolBars; ++i)
        if (CMFCToolBar* bar = GetUserToolBarByIndex(i))
            bar->EnableCustomizeButton(true, ID_VIEW_CUSTOMIZE, customize, true);
    return true;
}

// Any failure returns -1 and leaves m_created false, so the destructor does not save a layout. The
// look is applied first, and its id is written to the settings again.
int CMainFrame::OnCreate()
{
    if (CMDIFrameWndEx::OnCreate() == -1)
        return -1;
    OnApplicationLook(m_appLook);

    CMDITabInfo tabs;
    tabs.m_style = CMFCTabCtrl::STYLE_3D_ONENOTE;
    tabs.m_bActiveTabCloseButton = true;
    tabs.m_bTabIcons = false;
    tabs.m_bAutoColor = true;
    tabs.m_bDocumentMenu = true;
    EnableMDITabbedGroups(true, tabs);

    SetMainToolBarImages();
    // A failure either to create the bar or to load its resource fails the whole creation.
    if (!m_wndToolBar.CreateEx(this, AFX_IDW_TOOLBAR) || !m_wndToolBar.LoadToolBar(IDR_MAIN_TOOLBAR))
        return -1;
    m_wndToolBar.setWindowTitle(AfxLoadString(IDS_TOOLBAR_STANDARD));
    addToolBar(Qt::TopToolBarArea, &m_wndToolBar);

    if (!CreatePaletteBar(*this, m_wndPaletteBar, IDR_PALETTE_BAR))
        return -1;
    m_wndToolBar.EnableCustomizeButton(true, ID_VIEW_CUSTOMIZE, AfxLoadString(IDS_TOOLBAR_CUSTOMIZE), true);
    if (!CreatePaletteBar(*this, m_wndPaletteBar2, IDR_PALETTE_BAR2, &m_wndPaletteBar))
        return -1;

    // The catalogue is loaded only when it holds no images yet.
    if (!m_glyphCatalogue.HasImages())
        LoadGlyphCatalogue();
    m_created = true;
    return 0;
}

// Once per process: the frame is made once.
void CMainFrame::LoadGlyphCatalogue()
{
    // With the error_code overload, a failure gives an empty path instead of throwing, and the
    // catalogue and the help folder then both use that empty path.
    std::error_code error;
    const std::filesystem::path currentDirectory = std::filesystem::current_path(error);
    // The same folder later locates the user guide in OnPdfHelp.
    m_glyphDataFolder = currentDirectory;
    m_glyphCatalogue.Load(currentDirectory);
    SetPaletteImages(m_glyphCatalogue);
    // A side beyond the largest page reads as 1, unknown: the window's
    // area is measured again.
    if (const CWinAppEx* app = AfxGetApp()) {
        m_firstLaunchWidth = app->GetProfileInt(kSettingsSection, QStringLiteral("first_launch_width"), 1, 1,
                                                CZoomView::MaxPageSide);
        m_firstLaunchHeight = app->GetProfileInt(kSettingsSection, QStringLiteral("first_launch_height"), 1, 1,
                                                 CZoomView::MaxPageSide);
    }
}

void CMainFrame::OnWindowManager()
{
    ShowWindowsDialog(*this);
}

// The dialog deletes itself on close. The menus and the size combo replacement are added before
// Create, because Create is what lists the categories.
void CMainFrame::OnViewCustomize()
{
    auto* dialog = new CMFCToolBarsCustomizeDialog(this, true, kCustomizeFlags);
    dialog->AddMenu(IDR_MAINFRAME);
    dialog->AddMenu(IDR_DOCUMENT_TYPE);
    dialog->EnableUserDefinedToolbars(true);
    dialog->ReplaceButton(ID_SIZE_COMBO, MakeSizeCombo(SizeComboList::CustomizeDialog));
    dialog->Create();
}

// User toolbars made through the customize dialog get the same customize button that LoadFrame
// gives to restored ones.
CMFCToolBar* CMainFrame::OnToolbarCreateNew(const QString& name)
{
    CMFCToolBar* bar = CToolBarOwner::OnToolbarCreateNew(name);
    if (bar)
        bar->EnableCustomizeButton(true, ID_VIEW_CUSTOMIZE, AfxLoadString(IDS_TOOLBAR_CUSTOMIZE), true);
    return bar;
}

// Only a reset of the main toolbar puts the size combo back in place of ID_SIZE_COMBO. The result
// is always 0.
long CMainFrame::OnToolbarReset(unsigned resourceId, long)
{
    if (resourceId == IDR_MAIN_TOOLBAR)
        m_wndToolBar.ReplaceButton(ID_SIZE_COMBO, MakeSizeCombo(SizeComboList::MainToolBar), true);
    return 0;
}

// Shows a wait cursor while the look is applied, repaints the frame, and stores the id on each
// change when an application exists.
void CMainFrame::OnApplicationLook(unsigned id)
{
    const CWaitCursor wait;
    m_appLook = id;
    ApplyVisualLook(ChooseVisualLook(id), *this);
    update();
    if (CWinAppEx* app = AfxGetApp())
        app->WriteInt(kApplicationLook, static_cast<int>(id));
}

// The menu entry whose id equals the current look gets the radio mark.
void CMainFrame::OnUpdateApplicationLook(CCmdUI* pCmdUI)
{
    pCmdUI->SetRadio(pCmdUI->m_nID == m_appLook);
}

void CMainFrame::OnPdfHelp()
{
    OpenHelpDocument(m_glyphDataFolder);
}

void CMainFrame::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
}

CMFCToolBarComboBoxButton* CMainFrame::FindSizeCombo()
{
    return FindSizeComboButton();
}

void CMainFrame::SelectSizeCombo(int index)
{
    SelectSizeComboButtons(index);
}

// Follows the main window to its active frame, then to that frame's view; null when any step is
// missing.
CView* CMainFrame::ActiveView()
{
    CFrameWnd* main = AfxGetMainWnd();
    CFrameWnd* active = main ? main->GetActiveFrame() : nullptr;
    return active ? active->GetActiveView() : nullptr;
}

// Clears any check mark and enables the command only while a view is active.
void CMainFrame::OnUpdateNeedsActiveView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(ActiveView() != nullptr);
}

// The stored value and its text go into the dialog before DoModal. It is written back only after
// OK, so Cancel or Esc leaves the setting as it was. Without an application nothing happens.
void CMainFrame::OnExportQuality()
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    const QString section = kSettingsSection;
    const QString entry = QString::fromLatin1(kExportQualityEntry);
    Eprt_Qualty_Dlg dialog;
    dialog.m_quality = StoredExportQuality();
    dialog.m_qualityText = QString::asprintf("%d", dialog.m_quality);
    if (dialog.DoModal() == IDOK)
        app->WriteProfileInt(section, entry, dialog.m_quality);
}

// Null when there is no main window or it is not a CMainFrame.
CMainFrame* GetMainFrame()
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}
