#pragma once
// The framework's document, without a window: the modified flag, the path and
// title, reading and writing the whole file through Serialize, and the
// question asked before a modified document closes. The application's
// document template creates the document, gives it its prompts and calls
// OnNewDocument or OnOpenDocument; a window layer wraps it, this class never
// includes one.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/DocumentPrompts.h"

#include <cstddef>
#include <string>

class CDocument : public CObject {
public:
    CDocument() = default;

    // The prompts the document asks and reports through; not owned. The
    // caller keeps them alive while the document may ask.
    void SetPrompts(DocumentPrompts* prompts) { m_prompts = prompts; }
    DocumentPrompts* GetPrompts() const { return m_prompts; }

    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    // The file the document was opened from or last saved to; empty for a
    // new document. Setting it also sets the title to the file's name.
    const CString& GetPathName() const { return m_pathName; }
    void SetPathName(const CString& path);
    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }

    // A new empty document: no path, not modified. The template sets the
    // title. Returns false when the document cannot be made.
    virtual bool OnNewDocument();
    // Reads the file at path through Serialize, which decides what a file
    // of 0 bytes is. On success the path is the document's
    // and it is not modified. On failure the user is told why, naming the
    // file, and the document is left as it was; Serialize must load into
    // temporaries and commit only at its end for that to hold.
    virtual bool OnOpenDocument(const CString& path);
    // Writes the whole document to path through Serialize. The file is
    // replaced only once the new content is completely on disk; a failure
    // leaves the previous file as it was, is reported naming the file, and
    // leaves the modified flag set. Clears the modified flag on success.
    // Does not change the document's path.
    virtual bool OnSaveDocument(const CString& path);
    // The whole file in memory, through Serialize, in a buffer made once at
    // StoredSize(). Throws what Serialize throws.
    std::string StoreToBytes();

    // Before the document closes: when it is modified, asks whether to save
    // it and saves on Yes. True when the document may close; false on
    // Cancel or when the save failed (the document stays open).
    bool SaveModified();

protected:
    // Empties the document's content; New calls it. Nothing by default.
    virtual void DeleteContents() {}

    // The save on the close road: saves where the user expects, asking for a
    // path when the document has none. True when the document was written.
    virtual bool DoFileSave() = 0;

    // The exact size of the file Serialize would store now, for the buffer
    // of StoreToBytes; 0 when unknown (the buffer then grows as it fills).
    virtual std::size_t StoredSize() const { return 0; }

    // Reports through the prompts, if any.
    void ReportError(const CString& message) const;

private:
    DocumentPrompts* m_prompts = nullptr;
    bool m_modified = false;
    CString m_pathName;
    CString m_title;
};
