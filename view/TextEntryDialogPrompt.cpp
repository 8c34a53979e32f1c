#include "view/TextEntryDialogPrompt.h"

#include "model/DocumentLimits.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/StringConvert.h"
#include "view/EnetrTextDlg.h"

namespace {

const QString kSection = QStringLiteral("last_typebox_value");
const QString kEntry = QStringLiteral("typebox_value");

} // namespace

std::optional<CString> TextEntryDialogPrompt::AskText(const CString& text)
{
    EnetrTextDlg dialog;
    dialog.m_text = text;
    dialog.m_posX = m_screenPoint.x;
    dialog.m_posY = m_screenPoint.y;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetEnteredText();
}

// A text longer than a document's letter limit can never be composed whole,
// and the dialog would take seconds to lay it out at every right click
// (13 s for two million characters): it reads as none.
CString TextEntryDialogPrompt::LastTypedText()
{
    const CWinAppEx* app = AfxGetApp();
    const QString text = app ? app->GetProfileString(kSection, kEntry) : QString();
    return text.size() <= MaxDocumentLetters ? ToCString(text) : CString();
}

void TextEntryDialogPrompt::StoreTypedText(const CString& text)
{
    if (CWinAppEx* app = AfxGetApp())
        app->WriteProfileString(kSection, kEntry, ToQString(text));
}
