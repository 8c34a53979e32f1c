#include "platform/ui/FileDialog.h"

#include "platform/ui/FrameworkIds.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace {

FileDialogHook& CurrentHook()
{
    static FileDialogHook hook;
    return hook;
}

// "Name|*.a;*.b|...||" to Qt's "Name (*.a *.b);;...".
QString ToQtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|', Qt::SkipEmptyParts);
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + " (" + QString(parts[i + 1]).replace(u';', u' ') + ")";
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
    std::optional<QString> chosen;
    if (const FileDialogHook& hook = CurrentHook()) {
        chosen = hook(m_request);
    } else {
        QFileDialog dialog(QApplication::activeWindow(), m_request.title, m_request.fileName);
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
    m_pathName = *chosen;
    return IDOK;
}

FileDialogHook SetFileDialogHook(FileDialogHook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}
