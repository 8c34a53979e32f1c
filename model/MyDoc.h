#pragma once
// The document of one open .kvel file. While it is open its content lives in
// its view's words; the document holds the words read from a file (until the
// view's initial update copies them), the path that Save writes to, and the
// modified flag that every undo snapshot sets.
//
// Use from the application:
//   - the document template creates it, calls SetPrompts, then OnNewDocument
//     or OnOpenDocument(path) (drop the document when that returns false),
//     then the view's initial update, which copies m_loadedWords, clears
//     m_loadedFromFile and attaches the view with SetView;
//   - the view calls SetView(nullptr) before it is destroyed;
//   - File Save and Save As call OnFileSave / OnFileSaveAs; the Save As item
//     is enabled while IsSaveAsEnabled();
//   - before the document's window closes, call SaveModified() and keep the
//     window open when it returns false.
#include "model/DocumentView.h"
#include "model/Word.h"
#include "platform/core/CDocument.h"

#include <cstdint>

class CMyDoc : public CDocument {
public:
    CMyDoc() = default;
    ~CMyDoc() override;

    // Storing writes the word count and the words of the attached view (it
    // throws when no view is attached). Loading reads a whole file into
    // m_loadedWords and sets m_wordCount; it throws CArchiveException for a
    // file that is not a document the editor could have written (empty, a
    // count that is negative or past MaxDocumentLetters, a record cut short,
    // bytes after the last word, a letter that no edit makes: see
    // Word::LoadRecord), naming what is wrong, and then changes nothing.
    // The letters' numbering comes from the file's order, not from what the
    // file stores there (NumberLetters).
    void Serialize(CArchive& ar) override;

    bool OnNewDocument() override;
    // On success: m_loadedWords holds the file's words, m_loadedFromFile is
    // set and m_savePath is path. On failure nothing changes.
    bool OnOpenDocument(const CString& path) override;
    // Clears m_loadedFromFile.
    virtual void ResetLoadedFlag();

    // The view whose words this document stores; not owned.
    void SetView(DocumentView* view) { m_view = view; }
    DocumentView* GetView() const { return m_view; }

    // File Save: writes to m_savePath without asking when it has more than
    // two characters, and then sets the view's m_saved; otherwise as Save As.
    void OnFileSave();
    // File Save As: asks for a path and writes there.
    void OnFileSaveAs();
    // The Save As item is enabled while the view has unsaved changes.
    bool IsSaveAsEnabled() const;

    // The text of the save-file dialog.
    static SaveDialogRequest SaveDialog();

    CArray<Word*, Word*> m_loadedWords; // owned; the last file read, in file order
    int32_t m_wordCount = 0;            // word count of the last store or load
    bool m_loadedFromFile = false;      // set by Open until the view has copied m_loadedWords
    CString m_savePath;                 // where Save writes without asking

protected:
    // Destroys m_loadedWords.
    void DeleteContents() override;
    // The size of the view's words as a file; 0 without a view.
    std::size_t StoredSize() const override;
    // Save on the close road: the same as File Save.
    bool DoFileSave() override;

private:
    bool SaveToRememberedPath();
    // Asks for a path (".kvel" appended when the path lacks it, then a
    // question before an existing file is replaced) and writes there. Only
    // a successful write changes the modified flag and the paths.
    bool SaveWithDialog();

    DocumentView* m_view = nullptr;
};
