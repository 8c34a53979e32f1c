#include "model/MyDoc.h"

#include "model/DocumentLimits.h"
#include "model/ForeignFileKind.h"
#include "model/RecordCount.h"
#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// Owns the words of a load until they are committed to the document.
struct PendingWords {
    PendingWords() = default;
    PendingWords(const PendingWords&) = delete;
    PendingWords& operator=(const PendingWords&) = delete;
    ~PendingWords() { DestroyWords(words); }

    CArray<Word*, Word*> words;
};

// The extension test is deliberately loose: ".kvel" anywhere in the path,
// folders included, case-sensitive.
CString WithExtension(CString path)
{
    if (path.Find(CString(u".kvel")) < 0)
        path += CString(u".kvel");
    return path;
}

// A dangling link counts too: saving would replace it.
bool FileExists(const CString& path)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(std::filesystem::path(path.ToUtf8()), ignored));
}

// Reads a whole file's words into words and returns its word count; throws
// CArchiveException for anything that is not a document the editor could
// have written, naming the word (and letter) at fault.
int32_t LoadWords(CArchive& ar, CArray<Word*, Word*>& words)
{
    if (ar.IsAtEnd())
        throw CArchiveException("it is empty (0 bytes), while a document holds at least its word count");
    const int32_t count = ReadRecordCount(ar, "words", MaxDocumentLetters,
                                          "more than the " + std::to_string(MaxDocumentLetters) + " a document may hold");
    // Never reserve from the count: words and letters are allocated one at a
    // time as they are read, so memory stays in proportion to the bytes the
    // file really holds, whatever it announces.
    std::int64_t letters = 0;
    for (int32_t i = 0; i < count; ++i) {
        auto word = std::make_unique<Word>();
        try {
            word->LoadRecord(ar, MaxDocumentLetters - letters);
        } catch (const CArchiveException& error) {
            const std::string what = error.what();
            const char* joint = what.starts_with("letter ") ? ", " : ": ";
            throw CArchiveException("word " + std::to_string(i + 1) + joint + what);
        }
        // What the file stores there is redundant with its order: taken
        // from the order, a damaged numbering cannot send a shape change to
        // a letter outside its word.
        NumberLetters(*word, i);
        letters += word->m_letters.GetSize();
        words.Add(word.get());
        word.release();
    }
    if (!ar.IsAtEnd())
        throw CArchiveException("the file holds data after its last word");
    return count;
}

} // namespace

CMyDoc::~CMyDoc()
{
    DestroyWords(m_loadedWords);
}

void CMyDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (!m_view)
            throw CException("the document has no view to take its words from");
        CArray<Word*, Word*>& words = m_view->GetViewWords();
        m_wordCount = words.GetSize();
        ar << m_wordCount;
        for (Word* word : words)
            word->Serialize(ar);
        return;
    }

    PendingWords pending;
    int32_t count = 0;
    try {
        count = LoadWords(ar, pending.words);
    } catch (const CArchiveException&) {
        // A file the user took for a document says what it is instead.
        if (const std::optional<std::string> kind = ForeignFileKind(ar.SourceStart(ForeignFileStartBytes)))
            throw CArchiveException("it is " + *kind + ", not a document");
        throw;
    }

    DestroyWords(m_loadedWords);
    m_loadedWords = std::move(pending.words);
    pending.words.RemoveAll();
    m_wordCount = count;
}

std::size_t CMyDoc::StoredSize() const
{
    if (!m_view)
        return 0;
    std::size_t bytes = sizeof(int32_t);
    for (const Word* word : m_view->GetViewWords())
        bytes += StoredWordBytes(*word);
    return bytes;
}

void CMyDoc::DeleteContents()
{
    DestroyWords(m_loadedWords);
    m_wordCount = 0;
}

bool CMyDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    ResetLoadedFlag();
    return true;
}

bool CMyDoc::OnOpenDocument(const CString& path)
{
    if (!CDocument::OnOpenDocument(path))
        return false;
    m_loadedFromFile = true;
    m_savePath = path;
    return true;
}

void CMyDoc::ResetLoadedFlag()
{
    m_loadedFromFile = false;
}

void CMyDoc::OnFileSave()
{
    DoFileSave();
}

void CMyDoc::OnFileSaveAs()
{
    SaveWithDialog();
}

bool CMyDoc::IsSaveAsEnabled() const
{
    return m_view && !m_view->IsSaved();
}

SaveDialogRequest CMyDoc::SaveDialog()
{
    return {CString(u"Save as a zenvarlok (*.kvel) file"), CString(u"ZenvFile(*.kvel)"), CString(u"*.kvel")};
}

bool CMyDoc::DoFileSave()
{
    return m_savePath.GetLength() > 2 ? SaveToRememberedPath() : SaveWithDialog();
}

bool CMyDoc::SaveToRememberedPath()
{
    if (!OnSaveDocument(m_savePath))
        return false;
    if (m_view)
        m_view->SetSaved(true);
    return true;
}

bool CMyDoc::SaveWithDialog()
{
    DocumentPrompts* prompts = GetPrompts();
    CString chosen;
    if (!prompts || !prompts->AskSavePath(SaveDialog(), chosen))
        return false;
    // The extension goes on before the existence test, so that the file
    // really written is the one the user is asked about.
    const CString path = WithExtension(chosen);
    if (FileExists(path) && !prompts->ConfirmReplace(path))
        return false;
    if (!OnSaveDocument(path))
        return false;
    // One path from here on: Save and the close road both write here.
    m_savePath = path;
    SetPathName(path);
    return true;
}
