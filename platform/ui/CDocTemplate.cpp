/*
 * Makes, tracks and closes the document, frame and view of each document of one type.
 * OpenDocumentFile makes and loads the document first, then CreateFrame builds the frame, the
 * command target and the view and joins them. Each OpenDocument entry stays in m_documents until
 * its frame's destruction callback erases it, which destroys the document and its commands. Names
 * and the file filter come from the newline-separated string resource of the template's id.
 */
#include "platform/ui/CDocTemplate.h"

#include "platform/core/CDocument.h"
#include "platform/ui/CDocumentCommands.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMDIChildWndEx.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/Resources.h"
#include "platform/ui/StringConvert.h"

#include <QFileInfo>

#include <algorithm>

CMultiDocTemplate::CMultiDocTemplate(unsigned resourceId, Classes classes)
    : m_resourceId(resourceId), m_classes(std::move(classes))
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    CloseAllDocuments();
}

QString CMultiDocTemplate::GetDocString(DocStringIndex index) const
{
    // An index past the last field gives an empty string, so a short resource yields empty fields.
    return AfxLoadString(m_resourceId).split(u'\n').value(index);
}

QString CMultiDocTemplate::GetFileFilter() const
{
    const QString name = GetDocString(filterName);
    const QString ext = GetDocString(filterExt);
    if (name.isEmpty() || ext.isEmpty())
        return {};
    // For example name "Drawings" and ext ".drw" give "Drawings|*.drw||".
    return name + u'|' + u'*' + ext + QStringLiteral("||");
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const QString& path, bool* made)
{
    bool ignored = false;
    // Without a caller's flag the result goes to a local, so the code below can set wasMade
    // unconditionally.
    bool& wasMade = made ? *made : ignored;
    wasMade = false;
    if (!path.isEmpty()) {
        // Paths are compared in absolute form, so a relative path finds a document opened by its
        // absolute path.
        const QString wanted = QFileInfo(path).absoluteFilePath();
        for (const auto& open : m_documents)
            if (QFileInfo(ToQString(open->document->GetPathName())).absoluteFilePath() == wanted) {
                open->frame->GetMainFrame()->MDIActivate(open->frame);
                wasMade = true;
                return open->document.get();
            }
    }

    auto entry = std::make_unique<OpenDocument>();
    entry->document = m_classes.createDocument();
    CDocument& document = *entry->document;
    document.SetPrompts(&m_prompts);
    if (path.isEmpty()) {
        // Numbers count up per template and are not reused: a docName of "Drawing" gives
        // "Drawing1", then "Drawing2".
        document.SetTitle(ToCString(GetDocString(docName) + QString::number(++m_untitledCount)));
        // On failure the entry is still local and deletes the document as it goes out of scope.
        if (!document.OnNewDocument())
            return nullptr;
    } else if (!document.OnOpenDocument(ToCString(path))) {
        return nullptr;
    }
    wasMade = true;

    // The window comes once the document stands, so a failed open never
    // shows one.
    CMDIChildWndEx* frame = CreateFrame(document, *entry);
    // Without a main frame the loaded document is discarded, though wasMade already says true.
    if (!frame)
        return nullptr;
    // Stored before the initial update, so deleting the frame finds and erases this entry through
    // OnFrameDestroyed.
    m_documents.push_back(std::move(entry));
    if (!frame->InitialUpdateFrame()) {
        delete frame; // drops the document too (OnFrameDestroyed)
        return nullptr;
    }
    return &document;
}

CMDIChildWndEx* CMultiDocTemplate::CreateFrame(CDocument& document, OpenDocument& entry)
{
    auto* mainFrame = dynamic_cast<CMDIFrameWndEx*>(AfxGetMainWnd());
    if (!mainFrame)
        return nullptr;
    CMDIChildWndEx* frame = m_classes.createFrame();
    entry.frame = frame;
    // The command target comes after the frame because it keeps a reference to it; the view is
    // attached to both.
    entry.commands = m_classes.createDocumentCommands ? m_classes.createDocumentCommands(document, *frame)
                                                      : std::make_unique<CDocumentCommands>(document, *frame);
    CView* view = m_classes.createView();
    view->AttachToDocument(&document, entry.commands.get(), frame);
    frame->Create(view, m_resourceId, [this](CMDIChildWndEx* gone) { OnFrameDestroyed(gone); });
    mainFrame->AddChildFrame(frame);
    return frame;
}

void CMultiDocTemplate::OnFrameDestroyed(CMDIChildWndEx* frame)
{
    // The frame has already deleted its view: the document goes last.
    std::erase_if(m_documents, [frame](const auto& open) { return open->frame == frame; });
}

std::vector<CDocument*> CMultiDocTemplate::GetDocuments() const
{
    std::vector<CDocument*> documents;
    for (const auto& open : m_documents)
        documents.push_back(open->document.get());
    return documents;
}

CMDIChildWndEx* CMultiDocTemplate::GetFrame(const CDocument* document) const
{
    for (const auto& open : m_documents)
        if (open->document.get() == document)
            return open->frame;
    return nullptr;
}

bool CMultiDocTemplate::SaveAllModified()
{
    for (CDocument* document : GetDocuments())
        if (!document->SaveModified())
            return false;
    return true;
}

void CMultiDocTemplate::CloseAllDocuments()
{
    // Deleting a frame erases its entry, so take the frames first.
    std::vector<CMDIChildWndEx*> frames;
    for (const auto& open : m_documents)
        frames.push_back(open->frame);
    for (CMDIChildWndEx* frame : frames)
        delete frame;
}
