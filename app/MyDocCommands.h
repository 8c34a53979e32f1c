#pragma once
// The document's File commands on the command route: Save, Save As and the
// Save As item's state. Save's state is the view's.
#include "platform/ui/CDocumentCommands.h"

class CMyDoc;

class CMyDocCommands : public CDocumentCommands {
public:
    CMyDocCommands(CMyDoc& document, CMDIChildWndEx& frame);

    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI);

private:
    CMyDoc& m_document;
};
