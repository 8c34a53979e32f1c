#pragma once
// A document's place on the command route. The document itself knows no
// windows, so its command handlers are bound here, beside it; the view
// routes to this target after its own map. The framework's own document
// command is Close.
#include "platform/ui/CCmdTarget.h"

class CDocument;
class CMDIChildWndEx;

class CDocumentCommands : public CCmdTarget {
public:
    CDocumentCommands(CDocument& document, CMDIChildWndEx& frame);

    CDocument& GetDocument() const { return m_document; }

    // File Close: closes the document's window, asking first when the
    // document is modified.
    void OnFileClose();

private:
    CDocument& m_document;
    CMDIChildWndEx& m_frame;
};
