#pragma once
// The common open and save dialogs, with one hook through which tests pick a
// file instead of a person. Each dialog starts in the folder of the last file
// chosen in a dialog of its kind, kept in the settings (section
// "File Dialogs", one entry per kind), and else in the home folder: never in
// the process's current folder, which is the program's own.
#include <QString>

#include <functional>
#include <optional>

inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
inline constexpr unsigned OFN_HIDEREADONLY = 0x4;

// What a dialog would have asked.
struct FileDialogRequest {
    bool open = true;
    QString title;
    QString filter; // Qt form: "Pictures (*.png);;All Files (*.*)"; empty for all files
    QString defaultExt;
    QString fileName;
    QString folder; // the folder it starts in
    bool overwritePrompt = false;
};

// The kind of the document dialogs, Open and Save As.
inline const QString kDocumentDialogKind = QStringLiteral("Documents");

class CFileDialog {
public:
    // filter in the framework's form: "Name|*.ext|Other|*.x;*.y||".
    explicit CFileDialog(bool openFileDialog, QString defaultExt = {}, QString fileName = {},
                         unsigned flags = 0, const QString& filter = {});

    // IDOK when a file was chosen, IDCANCEL otherwise.
    int DoModal();
    QString GetPathName() const { return m_pathName; }

    QString m_title; // caption; empty gives the standard one
    // Dialogs of one kind share their starting folder; the dialogs that name
    // none (the exports) are one kind.
    QString m_kind = QStringLiteral("Other");

private:
    FileDialogRequest m_request;
    QString m_pathName;
};

// While a hook is set, every file dialog is passed to it instead of being
// shown: a path is the chosen file, nullopt a cancel. Returns the hook it
// replaces; an empty hook brings back real dialogs.
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest&)>;
FileDialogHook SetFileDialogHook(FileDialogHook hook);
