#pragma once
// The application object: its life cycle (InitInstance, the message loop,
// ExitInstance), the document templates, the command line, the settings file
// that stands in for the registry, and the recent-file list.
#include "platform/ui/CCmdTarget.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CContextMenuManager;
class CDocument;
class CFrameWnd;
class CMultiDocTemplate;
class QSettings;

// What the command line asks for: a new document, a file to open, or nothing.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing };
    ShellCommand m_nShellCommand = FileNew;
    QString m_strFileName;
};

class CWinAppEx : public CCmdTarget {
public:
    // Becomes the application that AfxGetApp returns, until destroyed; the
    // one before it then returns (a program has one, tests make more).
    CWinAppEx();
    ~CWinAppEx() override;

    // Start-up; on false the program ends (after ExitInstance).
    virtual bool InitInstance() { return true; }
    // Shut-down; returns the process's exit code.
    virtual int ExitInstance();
    // Runs the message loop until the main window is gone.
    virtual int Run();
    // Called while the main frame is being loaded, before its saved state.
    virtual void PreLoadState() {}

    // The arguments after the program's name; AfxWinMain fills them in.
    QStringList m_arguments;
    void ParseCommandLine(CCommandLineInfo& info) const;
    // Carries out the command line; false when the file to open could not be
    // read. A document whose window fails to start is reported once the
    // event loop runs, and the start goes on without it.
    bool ProcessShellCommand(const CCommandLineInfo& info);

    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> docTemplate);
    CMultiDocTemplate* GetDocTemplate() const;
    // Opens path, or brings its window forward when it is open already. A
    // file that was read goes to the top of the recent-file list, even when
    // its window then failed (the failure is not the file's). *read, when
    // given, says whether it was read.
    CDocument* OpenDocumentFile(const QString& path, bool* read = nullptr);
    // Asks about every modified document; false when the user cancelled.
    bool SaveAllModified();
    // Closes every document window without asking.
    void CloseAllDocuments();

    // Settings. The file is <config>/<key>/<application name>.ini, where
    // <config> is the user's configuration folder ($XDG_CONFIG_HOME, else
    // ~/.config); the registry's sections are its groups. A write changes
    // the value at once for every reader in the process; the file follows
    // once for all the values written together: when the event loop next
    // runs, at SaveProfile, and at ExitInstance. The whole file is written
    // each time, so a write per value would cost as many rewrites.
    void SetRegistryKey(const QString& key);
    QString GetProfileFile() const;
    // An integer entry held to [low, high], the range its reader serves: a
    // missing entry, one that is no whole number and one outside the range
    // all read as defaultValue.
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue, int low, int high) const;
    void WriteProfileInt(const QString& section, const QString& entry, int value);
    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = {}) const;
    void WriteProfileString(const QString& section, const QString& entry, const QString& value);
    // Writes the values changed since the file was last written, now: for
    // a save point the user sees (the recent files, the toolbars' layout).
    void SaveProfile();
    // Workspace values, in the section "Workspace".
    int GetInt(const QString& entry, int defaultValue, int low, int high) const;
    void WriteInt(const QString& entry, int value);

    // Reads the recent-file list, of at most maxRecentFiles entries, without
    // empty or repeated ones.
    void LoadStdProfileSettings(int maxRecentFiles);
    void AddToRecentFileList(const QString& path);
    const QStringList& GetRecentFiles() const { return m_recentFiles; }

    void InitContextMenuManager();
    CContextMenuManager* GetContextMenuManager() const { return m_contextMenuManager.get(); }

    // Commands of the framework that an application binds in its map.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

    CFrameWnd* m_pMainWnd = nullptr;
    QString m_pszAppName; // the application's title string

private:
    void OnOpenRecentFile(unsigned id);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    void WriteRecentFiles();

    CWinAppEx* m_previousApp;
    std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
    std::unique_ptr<QSettings> m_settings;
    QStringList m_recentFiles;
    int m_maxRecentFiles = 0;
    std::unique_ptr<CContextMenuManager> m_contextMenuManager;
};

CWinAppEx* AfxGetApp();
CFrameWnd* AfxGetMainWnd();

// The program's main routine: makes the Qt application, then runs the
// application object's InitInstance, Run and ExitInstance.
int AfxWinMain(int argc, char** argv);
