#pragma once
// The document's File commands on the command route: Save, Save As and the
// Save As item's state. Save's state is the view's. A file they write goes
// to the top of the recent-file list, as an opened one does.
#include "platform/ui/CDocumentCommands.h"

class CMyDoc;

class CMyDocCommands : public CDocumentCommands {
public:
    CMyDocCommands(CMyDoc& document, CMDIChildWndEx& frame);

    void OnFileSave();
    void OnFileSaveAs();
    void OnUpdateFileSaveAs(CCmdUI* pCmdUI);

private:
    void AddSavedFileToRecentList() const;

    CMyDoc& m_document;
};
