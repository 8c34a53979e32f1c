/*
 * Starts the application: the constructor installs resource tables and routes About, New and Open,
 * and InitInstance sets the settings key, registers the one document template, loads the main
 * frame, runs the command line and checks the glyph catalogue. The template's factories give each
 * document its child frame, view and File commands.
 */
#include "app/MyApp.h"

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/MyDocCommands.h"
#include "frame/MainFrame.h"
#include "frame/SettingsSection.h"
#include "model/MyDoc.h"
#include "platform/ui/CContextMenuManager.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "res/ApplicationResources.h"
#include "res/ResourceIds.h"
#include "view/MyView.h"

#include <climits>
#include <memory>

namespace {

const QString kLaunchCount = QStringLiteral("launch_count");

std::unique_ptr<CMultiDocTemplate> MakeDocumentTemplate()
{
    CMultiDocTemplate::Classes classes;
    classes.createDocument = [] { return std::make_unique<CMyDoc>(); };
    classes.createFrame = [] { return new CChildFrame; };
    classes.createView = [] { return new CMyView; };
    // The cast holds because this template's document factory only makes CMyDoc.
    classes.createDocumentCommands = [](CDocument& document, CMDIChildWndEx& frame) {
        return std::make_unique<CMyDocCommands>(static_cast<CMyDoc&>(document), frame);
    };
    return std::make_unique<CMultiDocTemplate>(IDR_DOCUMENT_TYPE, std::move(classes));
}

// Says so, naming the folder, when the catalogue found no glyph picture:
// the palettes and the pages would otherwise stay empty without a word.
void ReportMissingGlyphs(const GlyphCatalogue& catalogue)
{
    // Any loaded picture at all counts as success; only a catalogue with none brings up the
    // message.
    if (catalogue.LoadedImageCount() > 0)
        return;
    const QString folder = QString::fromStdString(catalogue.Folder().string());
    AfxMessageBox(QStringLiteral("No glyph pictures were found in the glyph folder\n%1\n\n"
                                 "The palettes and the pages stay empty. Start the editor in the folder "
                                 "that holds the MetaFiles folder.")
                      .arg(folder),
                  MB_ICONEXCLAMATION);
}

} // namespace

CMyApp::CMyApp()
{
    // Runs while the global theApp is constructed, before main, so the tables are in place even
    // for --help.
    AfxSetResourceTables(&ApplicationResources());
    MessageMap()
        .OnCommand(ID_APP_ABOUT, this, &CMyApp::OnAppAbout)
        .OnCommand<CWinAppEx>(ID_FILE_NEW, this, &CWinAppEx::OnFileNew)
        .OnCommand<CWinAppEx>(ID_FILE_OPEN, this, &CWinAppEx::OnFileOpen);
}

bool CMyApp::InitInstance()
{
    if (!CWinAppEx::InitInstance())
        return false;
    SetRegistryKey(QStringLiteral("Varselind"));
    LoadStdProfileSettings(4);
    InitContextMenuManager();

    AddDocTemplate(MakeDocumentTemplate());

    auto mainFrame = std::make_unique<CMainFrame>(m_appLook);
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return false;
    // Ownership passes to m_pMainWnd only after LoadFrame succeeds; on failure the unique_ptr
    // destroys the frame.
    CMainFrame* frame = mainFrame.release();
    m_pMainWnd = frame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);

    // The first two plain starts open no empty document. The counter is
    // written back on every start, before the command line can fail; it
    // stops at the largest int.
    const int launchCount = GetProfileInt(kSettingsSection, kLaunchCount, 1, INT_MIN, INT_MAX);
    // With no stored value the read gives 1: the first start opens nothing and stores 2, the
    // second reads 2 and stores 3, and from the third on a plain start opens a new document.
    if (launchCount < 3 && cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew)
        cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    WriteProfileInt(kSettingsSection, kLaunchCount, launchCount < INT_MAX ? launchCount + 1 : launchCount);

    // A failing command stops start-up before the frame is shown or the glyph check runs.
    if (!ProcessShellCommand(cmdInfo))
        return false;

    frame->ShowMaximized();
    ReportMissingGlyphs(frame->GetGlyphCatalogue());
    return true;
}

void CMyApp::PreLoadState()
{
    GetContextMenuManager()->AddMenu(AfxLoadString(IDS_EDIT_MENU), IDR_CONTEXT_EDIT);
}

void CMyApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
