/*
 * Answers the document's questions and reports with message boxes and the save-file dialog,
 * turning each box's button id into the answer the document expects and converting texts between
 * CString and QString at each call.
 */
#include "platform/ui/QtDocumentPrompts.h"

#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StringConvert.h"

#include <QDir>

DocumentPrompts::Answer QtDocumentPrompts::AskSaveChanges(const CString& title)
{
    switch (AfxMessageBox(QStringLiteral("Save changes to %1?").arg(ToQString(title)),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    // Any result other than IDYES or IDNO, IDCANCEL included, becomes Cancel.
    default: return Answer::Cancel;
    }
}

// The filter is built as name|pattern||, one filter with a double bar ending the list.
bool QtDocumentPrompts::AskSavePath(const SaveDialogRequest& request, CString& path)
{
    // No overwrite prompt here: the document asks once the final name is known.
    CFileDialog dialog(false, {}, {}, OFN_HIDEREADONLY,
                       ToQString(request.filterName) + u'|' + ToQString(request.pattern) + QStringLiteral("||"));
    dialog.m_title = ToQString(request.title);
    dialog.m_kind = kDocumentDialogKind;
    if (dialog.DoModal() != IDOK)
        return false;
    // The path is written only after IDOK, so a dismissed dialog leaves the caller's path as it
    // was.
    path = ToCString(dialog.GetPathName());
    return true;
}

bool QtDocumentPrompts::ConfirmReplace(const CString& path)
{
    const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(ToQString(path)));
    // Any answer other than IDYES counts as refusing the replacement.
    return AfxMessageBox(text, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

void QtDocumentPrompts::ReportError(const CString& message)
{
    AfxMessageBox(ToQString(message), MB_OK | MB_ICONEXCLAMATION);
}
