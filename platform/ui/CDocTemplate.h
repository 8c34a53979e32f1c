#pragma once
// The multiple-document template: for each New and each Open it makes one
// document, one document frame and one view, and it owns the documents while
// their windows are open. Its resource id names the menu and the
// accelerators shown while one of its documents is active, and the string of
// its document names.
#include "platform/ui/QtDocumentPrompts.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class CDocument;
class CDocumentCommands;
class CMDIChildWndEx;
class CView;

class CMultiDocTemplate {
public:
    // The classes the template joins, as factories.
    struct Classes {
        std::function<std::unique_ptr<CDocument>()> createDocument;
        std::function<CMDIChildWndEx*()> createFrame;
        std::function<CView*()> createView;
        // The document's command handlers; a plain CDocumentCommands when empty.
        std::function<std::unique_ptr<CDocumentCommands>(CDocument&, CMDIChildWndEx&)> createDocumentCommands;
    };

    // The fields of the document string, in their order in the resource.
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    CMultiDocTemplate(unsigned resourceId, Classes classes);
    ~CMultiDocTemplate();
    CMultiDocTemplate(const CMultiDocTemplate&) = delete;
    CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

    QString GetDocString(DocStringIndex index) const;
    // The open dialog's filter in the framework's form; empty offers all files.
    QString GetFileFilter() const;

    // A new document when path is empty, else the file at path (the window
    // of a document already open from path is brought forward instead).
    // Null when the document could not be made, or its view's initial
    // update failed (reported once the event loop runs; the window is
    // closed); it is then dropped. *made, when given, says whether the
    // document was made or read, true also when its window then failed.
    CDocument* OpenDocumentFile(const QString& path, bool* made = nullptr);

    std::vector<CDocument*> GetDocuments() const;
    CMDIChildWndEx* GetFrame(const CDocument* document) const;

    // Asks about each modified document in turn; false on the first cancel.
    bool SaveAllModified();
    // Closes every document window without asking.
    void CloseAllDocuments();

private:
    struct OpenDocument {
        std::unique_ptr<CDocument> document;
        std::unique_ptr<CDocumentCommands> commands;
        CMDIChildWndEx* frame = nullptr;
    };

    CMDIChildWndEx* CreateFrame(CDocument& document, OpenDocument& entry);
    void OnFrameDestroyed(CMDIChildWndEx* frame);

    unsigned m_resourceId;
    Classes m_classes;
    QtDocumentPrompts m_prompts;
    int m_untitledCount = 0;
    std::vector<std::unique_ptr<OpenDocument>> m_documents;
};
