/*
 * Opens the user guide, first checking that it is a regular file so that a missing guide gets its
 * own message naming the path.
 */
#include "frame/HelpDocument.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ShellOpen.h"

#include <QString>

#include <system_error>

void OpenHelpDocument(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / kHelpDocumentName;
    const QString path = QString::fromStdString(file.string());
    std::error_code error;
    // The error_code overload makes a failed check count as a missing file instead of throwing.
    if (!std::filesystem::is_regular_file(file, error)) {
        AfxMessageBox(QStringLiteral("The user guide was not found:\n%1").arg(path), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    AfxShellOpenOrReport(path, QStringLiteral("the user guide"));
}
