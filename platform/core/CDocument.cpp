/*
 * Carries out the document's file work. Opening checks that the path names an existing regular
 * file, reads it through a loading CArchive and Serialize, and only then takes the path and clears
 * the modified flag. Saving stores the whole document into a string first and hands it to
 * ReplaceFileContent. Framework exceptions and lack of memory become one sentence reported through
 * the prompts, naming the quoted path. SaveModified links closing to the prompts and to the
 * derived class's DoFileSave.
 */
#include "platform/core/CDocument.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplace.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

CString Quoted(const CString& path)
{
    // Wraps the path in curly quotation marks for the message.
    return CString(u"\u201C") + path + CString(u"\u201D");
}

// An exception's text as the tail of a sentence: "Could not save X: <reason>."
CString Reason(const char* what)
{
    std::string text = what;
    // Only an ASCII capital first letter is lowered, so "The data could not be written" ends a
    // message as "...: the data could not be written."
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return CString::FromUtf8(text);
}

} // namespace

void CDocument::SetPathName(const CString& path)
{
    m_pathName = path;
    const std::u16string& text = path.Text();
    const std::size_t slash = text.rfind(u'/');
    // Everything after the last '/', or the whole text when there is none: "a/b/c.kvel" gives the
    // title "c.kvel".
    m_title = CString(slash == std::u16string::npos ? text : text.substr(slash + 1));
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    // The title is left as it was; the template sets it.
    m_pathName = CString();
    m_modified = false;
    return true;
}

bool CDocument::OnOpenDocument(const CString& path)
{
    // Only a regular file: a folder or a device would read as empty or
    // never end.
    const std::filesystem::path filePath(path.ToUtf8());
    // Errors are discarded, so a path whose existence cannot be checked is reported as missing.
    std::error_code ignored;
    if (!std::filesystem::exists(filePath, ignored)) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": there is no such file."));
        return false;
    }
    if (!std::filesystem::is_regular_file(filePath, ignored)) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": it is a folder or a device, not a document."));
        return false;
    }
    std::ifstream file(path.ToUtf8(), std::ios::binary);
    if (!file) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": the file cannot be read."));
        return false;
    }
    try {
        // An empty file sets only eofbit here and still reaches Serialize; badbit means the stream
        // itself failed.
        file.peek(); // a first read, to tell an unreadable file from a damaged one
        if (file.bad())
            throw CFileException("the file cannot be read");
        CArchive ar(file);
        Serialize(ar);
    } catch (const CException& error) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": ") + Reason(error.what()) + CString(u"."));
        return false;
    } catch (const std::bad_alloc&) {
        ReportError(CString(u"Could not open ") + Quoted(path) + CString(u": there is not enough memory."));
        return false;
    }
    // Path and flag change only after Serialize returns, so a failed open keeps the old ones.
    SetPathName(path);
    m_modified = false;
    return true;
}

bool CDocument::OnSaveDocument(const CString& path)
{
    try {
        // The whole file is made in memory first: nothing touches the disk
        // until Serialize has succeeded.
        ReplaceFileContent(path.ToUtf8(), StoreToBytes());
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

std::string CDocument::StoreToBytes()
{
    std::string bytes;
    // A StoredSize of 0 reserves nothing, and the string grows as Serialize appends.
    bytes.reserve(StoredSize());
    CArchive ar(bytes);
    Serialize(ar);
    return bytes;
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
        // The close goes ahead only when the save really wrote the file.
        return DoFileSave();
    case DocumentPrompts::Answer::Cancel:
        break;
    }
    return false;
}

void CDocument::ReportError(const CString& message) const
{
    // Without prompts the message is dropped.
    if (m_prompts)
        m_prompts->ReportError(message);
}
