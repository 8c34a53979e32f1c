/*
 * Hands Save and Save As on to the document and keeps the Save As item unchecked and enabled as
 * the document allows; the constructor binds all three.
 */
#include "app/MyDocCommands.h"

#include "model/MyDoc.h"
#include "platform/ui/FrameworkIds.h"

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
    m_document.OnFileSave();
}

void CMyDocCommands::OnFileSaveAs()
{
    m_document.OnFileSaveAs();
}

void CMyDocCommands::OnUpdateFileSaveAs(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(0);
    pCmdUI->Enable(m_document.IsSaveAsEnabled());
}
