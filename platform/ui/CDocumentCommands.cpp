#include "platform/ui/CDocumentCommands.h"

#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/FrameworkIds.h"

CDocumentCommands::CDocumentCommands(CDocument& document, CMDIChildWndEx& frame)
    : m_document(document), m_frame(frame)
{
    MessageMap().OnCommand(ID_FILE_CLOSE, this, &CDocumentCommands::OnFileClose);
}

void CDocumentCommands::OnFileClose()
{
    // close() asks through the frame's close handler and deletes the frame
    // only later, once this handler has returned.
    m_frame.close();
}
