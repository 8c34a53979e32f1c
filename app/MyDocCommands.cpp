#include "app/MyDocCommands.h"

#include "model/MyDoc.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/StringConvert.h"

CMyDocCommands::CMyDocCommands(CMyDoc& document, CMDIChildWndEx& frame)
    : CDocumentCommands(document, frame), m_document(document)
{
    MessageMap()
        .OnCommand(ID_FILE_SAVE_AS, this, &CMyDocCommands::OnFileSaveAs)
        .OnUpdateCommand(ID_FILE_SAVE_AS, this, &CMyDocCommands::OnUpdateFileSaveAs)
        .OnCommand(ID_FILE_SAVE, this, &CMyDocCommands::OnFileSave);
}

void CMyDocCommands::OnFileSave()
{
    if (m_document.OnFileSave())
        AddSavedFileToRecentList();
}

void CMyDocCommands::OnFileSaveAs()
{
    if (m_document.OnFileSaveAs())
        AddSavedFileToRecentList();
}

void CMyDocCommands::AddSavedFileToRecentList() const
{
    if (CWinAppEx* app = AfxGetApp())
        app->AddToRecentFileList(ToQString(m_document.m_savePath));
}

void CMyDocCommands::OnUpdateFileSaveAs(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(m_document.IsSaveAsEnabled());
}
