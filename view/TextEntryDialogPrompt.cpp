#include "view/TextEntryDialogPrompt.h"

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

CString TextEntryDialogPrompt::LastTypedText()
{
    const CWinAppEx* app = AfxGetApp();
    return app ? ToCString(app->GetProfileString(kSection, kEntry)) : CString();
}

void TextEntryDialogPrompt::StoreTypedText(const CString& text)
{
    if (CWinAppEx* app = AfxGetApp())
        app->WriteProfileString(kSection, kEntry, ToQString(text));
}
