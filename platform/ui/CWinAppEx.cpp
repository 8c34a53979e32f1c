/*
 * Runs the application: startup, the settings file, the recent-file list, and opening documents
 * through the first document template. Constructing a CWinAppEx makes it the one AfxGetApp
 * returns. AfxWinMain then builds the Qt application and hands it the arguments. It calls
 * InitInstance, Run and ExitInstance in that order. Settings exist only after SetRegistryKey;
 * until then reads give their defaults and writes are dropped. The recent-file list lives in
 * m_recentFiles and is written back whole after each change.
 */
#include "platform/ui/CWinAppEx.h"

#include "platform/ui/CContextMenuManager.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/GuardedApplication.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SettingNumber.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

namespace {

// The most recently constructed application still alive; null before any exists.
CWinAppEx* g_app = nullptr;

// The number of recent-file command ids, and so the most files the list can hold.
constexpr int kMaxRecentFileCommands = 16;
const QString kRecentFileSection = QStringLiteral("Recent File List");
const QString kWorkspaceSection = QStringLiteral("Workspace");

QString Key(const QString& section, const QString& entry)
{
    // QSettings takes "section/entry" as an entry inside an INI group.
    return section + u'/' + entry;
}

} // namespace

CWinAppEx* AfxGetApp()
{
    return g_app;
}

CFrameWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

// std::exchange keeps the previous application and makes this one current before the body runs.
CWinAppEx::CWinAppEx() : m_previousApp(std::exchange(g_app, this))
{
    // The update handler is registered for the first recent-file id only; it enables that command
    // while the list is not empty.
    MessageMap()
        .OnCommand(ID_APP_EXIT, this, &CWinAppEx::OnAppExit)
        .OnCommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + kMaxRecentFileCommands - 1, this,
                        &CWinAppEx::OnOpenRecentFile)
        .OnUpdateCommand(ID_FILE_MRU_FILE1, this, &CWinAppEx::OnUpdateRecentFileMenu);
}

CWinAppEx::~CWinAppEx()
{
    // The previous application comes back only if no later one has taken the place meanwhile.
    if (g_app == this)
        g_app = m_previousApp;
}

int CWinAppEx::ExitInstance()
{
    // Flushes the settings file on exit; the exit code is always 0.
    SaveProfile();
    return 0;
}

int CWinAppEx::Run()
{
    return QApplication::exec();
}

void CWinAppEx::ParseCommandLine(CCommandLineInfo& info) const
{
    // The first argument that does not start with '-' is opened; later ones are ignored, and with
    // none info stays as it was.
    for (const QString& argument : m_arguments) {
        if (argument.startsWith(u'-'))
            continue;
        info.m_nShellCommand = CCommandLineInfo::FileOpen;
        info.m_strFileName = argument;
        return;
    }
}

bool CWinAppEx::ProcessShellCommand(const CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // A new document counts as a success only if a main window exists afterwards.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen: {
        bool read = false;
        OpenDocumentFile(info.m_strFileName, &read);
        return read;
    }
    case CCommandLineInfo::FileNothing:
        return true;
    }
    // A shell command not listed above fails.
    return false;
}

void CWinAppEx::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> docTemplate)
{
    m_templates.push_back(std::move(docTemplate));
}

CMultiDocTemplate* CWinAppEx::GetDocTemplate() const
{
    // Only the first template added is used to make or open documents.
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

CDocument* CWinAppEx::OpenDocumentFile(const QString& path, bool* read)
{
    bool ignored = false;
    // read may be null; the result then goes to a local bool.
    bool& wasRead = read ? *read : ignored;
    wasRead = false;
    CMultiDocTemplate* docTemplate = GetDocTemplate();
    if (!docTemplate)
        return nullptr;
    CDocument* document = docTemplate->OpenDocumentFile(path, &wasRead);
    // An empty path makes a new document, so only a file that was read joins the list, under its
    // absolute path.
    if (wasRead && !path.isEmpty())
        AddToRecentFileList(QFileInfo(path).absoluteFilePath());
    return document;
}

bool CWinAppEx::SaveAllModified()
{
    // Stops at the first template that returns false, and the later ones are not asked.
    for (const auto& docTemplate : m_templates)
        if (!docTemplate->SaveAllModified())
            return false;
    return true;
}

void CWinAppEx::CloseAllDocuments()
{
    for (const auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments();
}

void CWinAppEx::SetRegistryKey(const QString& key)
{
    // The file name uses the application's title string when no name was set.
    if (m_pszAppName.isEmpty())
        m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Example: key "K" and name "App" give K/App.ini inside the user's generic configuration
    // folder.
    const QString file = QDir(folder).filePath(key + u'/' + m_pszAppName + QStringLiteral(".ini"));
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QString CWinAppEx::GetProfileFile() const
{
    return m_settings ? m_settings->fileName() : QString();
}

int CWinAppEx::GetProfileInt(const QString& section, const QString& entry, int defaultValue, int low,
                             int high) const
{
    // Any stored value that BoundedSettingInt rejects for low and high gives defaultValue, as a
    // missing entry does.
    return BoundedSettingInt(GetProfileString(section, entry), low, high).value_or(defaultValue);
}

void CWinAppEx::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    if (!m_settings)
        return;
    m_settings->setValue(Key(section, entry), value);
}

QString CWinAppEx::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    return m_settings ? m_settings->value(Key(section, entry), defaultValue).toString() : defaultValue;
}

void CWinAppEx::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    if (!m_settings)
        return;
    m_settings->setValue(Key(section, entry), value);
}

void CWinAppEx::SaveProfile()
{
    // Writes pending changes to the file now.
    if (m_settings)
        m_settings->sync();
}

// GetInt and WriteInt use the "Workspace" section.
int CWinAppEx::GetInt(const QString& entry, int defaultValue, int low, int high) const
{
    return GetProfileInt(kWorkspaceSection, entry, defaultValue, low, high);
}

void CWinAppEx::WriteInt(const QString& entry, int value)
{
    WriteProfileInt(kWorkspaceSection, entry, value);
}

void CWinAppEx::LoadStdProfileSettings(int maxRecentFiles)
{
    // Example: 20 is cut to 16. Entries File1 to FileN are read; empty and repeated ones are
    // skipped, so the list can be shorter than N.
    m_maxRecentFiles = std::clamp(maxRecentFiles, 0, kMaxRecentFileCommands);
    m_recentFiles.clear();
    for (int i = 1; i <= m_maxRecentFiles; ++i) {
        const QString file = GetProfileString(kRecentFileSection, QStringLiteral("File%1").arg(i));
        if (!file.isEmpty() && !m_recentFiles.contains(file))
            m_recentFiles << file;
    }
}

void CWinAppEx::AddToRecentFileList(const QString& path)
{
    // A maximum of 0 turns the list off.
    if (m_maxRecentFiles == 0)
        return;
    // Removing the path first moves a file already listed to the front instead of listing it
    // twice. Example: with a maximum of 4 and a full list, the fifth file falls off the end.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > m_maxRecentFiles)
        m_recentFiles.removeLast();
    WriteRecentFiles();
}

void CWinAppEx::WriteRecentFiles()
{
    if (!m_settings)
        return;
    // The section is emptied first, so entries beyond the new count do not stay behind; files are
    // numbered again from File1.
    m_settings->remove(kRecentFileSection);
    for (int i = 0; i < m_recentFiles.size(); ++i)
        m_settings->setValue(Key(kRecentFileSection, QStringLiteral("File%1").arg(i + 1)), m_recentFiles[i]);
    SaveProfile();
}

void CWinAppEx::InitContextMenuManager()
{
    m_contextMenuManager = std::make_unique<CContextMenuManager>();
}

void CWinAppEx::OnFileNew()
{
    if (CMultiDocTemplate* docTemplate = GetDocTemplate())
        docTemplate->OpenDocumentFile(QString());
}

void CWinAppEx::OnFileOpen()
{
    CMultiDocTemplate* docTemplate = GetDocTemplate();
    if (!docTemplate)
        return;
    // An open dialog filtered by the template's file types.
    CFileDialog dialog(true, {}, {}, OFN_HIDEREADONLY, docTemplate->GetFileFilter());
    dialog.m_kind = kDocumentDialogKind;
    if (dialog.DoModal() == IDOK)
        OpenDocumentFile(dialog.GetPathName());
}

void CWinAppEx::OnAppExit()
{
    // Only the main window's widget is closed; with no main window nothing happens.
    if (m_pMainWnd)
        m_pMainWnd->GetWindow()->close();
}

void CWinAppEx::OnOpenRecentFile(unsigned id)
{
    // ID_FILE_MRU_FILE1 is index 0; an index past the list's end does nothing.
    const auto index = static_cast<qsizetype>(id - ID_FILE_MRU_FILE1);
    if (index >= m_recentFiles.size())
        return;
    const QString path = m_recentFiles[index];
    bool read = false;
    OpenDocumentFile(path, &read);
    // A file that fails to open is dropped from the list and from the settings file.
    if (!read) {
        m_recentFiles.removeAll(path);
        WriteRecentFiles();
    }
}

void CWinAppEx::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_recentFiles.isEmpty());
}

int AfxWinMain(int argc, char** argv)
{
    GuardedApplication qtApp(argc, argv);
    CWinAppEx* app = AfxGetApp();
    // The application object must exist before this runs; without one the program exits with 1.
    if (!app)
        return 1;
    // The program's own name is dropped from the arguments.
    app->m_arguments = QApplication::arguments().mid(1);
    if (!app->InitInstance()) {
        // A failed start deletes any main window already made, and ExitInstance still saves the
        // settings.
        if (app->m_pMainWnd)
            delete app->m_pMainWnd->GetWindow();
        return app->ExitInstance();
    }
    app->Run();
    // Run's result is not used; the exit code comes from ExitInstance.
    return app->ExitInstance();
}
