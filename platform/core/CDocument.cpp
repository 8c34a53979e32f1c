#include "platform/core/CDocument.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

namespace {

CString Quoted(const CString& path)
{
    return CString(u"\u201C") + path + CString(u"\u201D");
}

CString Reason(const char* what)
{
    return CString::FromUtf8(what);
}

} // namespace

void CDocument::SetPathName(const CString& path)
{
    m_pathName = path;
    const std::u16string& text = path.Text();
    const std::size_t slash = text.rfind(u'/');
    m_title = CString(slash == std::u16string::npos ? text : text.substr(slash + 1));
}

bool CDocument::OnNewDocument()
{
    m_pathName = CString();
    m_modified = false;
    return true;
}

bool CDocument::OnOpenDocument(const CString& path)
{
    // Only a regular file: a folder or a device would read as empty or
    // never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path.ToUtf8()), error)) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": it is not a file that can be read."));
        return false;
    }
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": the file cannot be read."));
        return false;
    }
    try {
        CArchive ar(file);
        // A file of 0 bytes is an empty document, not a damaged one.
        if (!ar.IsAtEnd())
            Serialize(ar);
        if (file.bad())
            throw CFileException("the file cannot be read");
    } catch (const CException& error) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": ") + Reason(error.what()) + CString(u"."));
        return false;
    } catch (const std::bad_alloc&) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": there is not enough memory."));
        return false;
    }
    SetPathName(path);
    m_modified = false;
    return true;
}

bool CDocument::OnSaveDocument(const CString& path)
{
    try {
        // The whole file is made in memory first: nothing touches the disk
        // until Serialize has succeeded.
        std::ostringstream bytes(std::ios::binary);
        CArchive ar(bytes);
        Serialize(ar);
        ar.Flush();
        ReplaceFileContent(path.ToUtf8(), bytes.view());
    } catch (const CException& error) {
        ReportError(CString(u"Could not save ") + Quoted(path) + CString(u": ") + Reason(error.what()) +
                    CString(u". The previous file, if any, is unchanged."));
        return false;
    } catch (const std::bad_alloc&) {
        ReportError(CString(u"Could not save ") + Quoted(path) +
                    CString(u": there is not enough memory. The previous file, if any, is unchanged."));
        return false;
    }
    m_modified = false;
    return true;
}

bool CDocument::SaveModified()
{
    if (!m_modified)
        return true;
    const DocumentPrompts::Answer answer =
        m_prompts ? m_prompts->AskSaveChanges(m_title) : DocumentPrompts::Answer::Cancel;
    switch (answer) {
    case DocumentPrompts::Answer::No:
        return true;
    case DocumentPrompts::Answer::Yes:
        return DoFileSave();
    case DocumentPrompts::Answer::Cancel:
        break;
    }
    return false;
}

void CDocument::ReportError(const CString& message) const
{
    if (m_prompts)
        m_prompts->ReportError(message);
}
