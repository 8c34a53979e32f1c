#include "platform/ui/FileDialog.h"

#include "platform/ui/CWinAppEx.h"
#include "platform/ui/FrameworkIds.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString kFolderSection = QStringLiteral("File Dialogs");

FileDialogHook& CurrentHook()
{
    static FileDialogHook hook;
    return hook;
}

// The folder kept for kind while it still is one, else the home folder.
QString StartingFolder(const QString& kind)
{
    const CWinAppEx* app = AfxGetApp();
    const QString kept = app ? app->GetProfileString(kFolderSection, kind) : QString();
    return !kept.isEmpty() && QFileInfo(kept).isDir() ? kept : QDir::homePath();
}

void KeepFolderOf(const QString& kind, const QString& chosen)
{
    if (CWinAppEx* app = AfxGetApp())
        app->WriteProfileString(kFolderSection, kind, QFileInfo(chosen).absolutePath());
}

// "Name|*.a;*.b|...||" to Qt's "Name (*.a *.b);;...". Qt takes the patterns
// from the parentheses that end an entry, so they must stand there once, in
// Qt's spelling: a name that already ends with its own patterns ("Pictures
// (*.a;*.b)") has them respelled, any other name gets them appended.
QString ToQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& raw = parts[i + 1];
        const QString patterns = "(" + QString(raw).replace(u';', u' ') + ")";
        QString name = parts[i];
        if (name.endsWith("(" + raw + ")"))
            name.chop(raw.size() + 2);
        else if (name.endsWith(patterns))
            name.chop(patterns.size());
        else
            name += u' ';
        entries << name + patterns;
    }
    return entries.join(";;");
}

} // namespace

CFileDialog::CFileDialog(bool openFileDialog, QString defaultExt, QString fileName, unsigned flags,
                         const QString& filter)
{
    m_request.open = openFileDialog;
    m_request.defaultExt = std::move(defaultExt);
    m_request.fileName = std::move(fileName);
    m_request.overwritePrompt = (flags & OFN_OVERWRITEPROMPT) != 0;
    m_request.filter = ToQtFilter(filter);
}

int CFileDialog::DoModal()
{
    m_request.title = m_title;
    m_request.folder = StartingFolder(m_kind);
    std::optional<QString> chosen;
    if (const FileDialogHook& hook = CurrentHook()) {
        chosen = hook(m_request);
    } else {
        // A file name without a folder is taken in the starting folder.
        QFileDialog dialog(QApplication::activeWindow(), m_request.title,
                           m_request.fileName.isEmpty() ? m_request.folder
                                                        : QDir(m_request.folder).filePath(m_request.fileName));
        dialog.setAcceptMode(m_request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(m_request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setNameFilter(m_request.filter.isEmpty() ? QStringLiteral("All Files (*)") : m_request.filter);
        if (!m_request.defaultExt.isEmpty())
            dialog.setDefaultSuffix(m_request.defaultExt);
        if (!m_request.overwritePrompt)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!chosen)
        return IDCANCEL;
    KeepFolderOf(m_kind, *chosen);
    m_pathName = *chosen;
    return IDOK;
}

FileDialogHook SetFileDialogHook(FileDialogHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
