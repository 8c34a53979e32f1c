#pragma once
// The questions and reports a document puts to the user. The application
// answers them with real dialogs and message boxes; tests answer from a
// script. A document without prompts cannot ask: every question counts as
// cancelled and every report is dropped.
#include "platform/core/CString.h"

// What the save-file dialog shows.
struct SaveDialogRequest {
    CString title;      // window title
    CString filterName; // the one entry of the file-type list
    CString pattern;    // its pattern, such as "*.kvel"
};

class DocumentPrompts {
public:
    enum class Answer { Yes, No, Cancel };

    // "Save changes to <title>?" with Yes, No and Cancel.
    virtual Answer AskSaveChanges(const CString& title) = 0;
    // Shows the save-file dialog with no initial name and no default
    // extension. True and the chosen full path on OK, false when cancelled.
    // The dialog must not ask about replacing an existing file: the document
    // settles the final name first and then asks with ConfirmReplace.
    virtual bool AskSavePath(const SaveDialogRequest& request, CString& path) = 0;
    // "<path> already exists. Replace it?"; true to replace.
    virtual bool ConfirmReplace(const CString& path) = 0;
    // A failure the user must hear of, as a complete sentence.
    virtual void ReportError(const CString& message) = 0;

protected:
    ~DocumentPrompts() = default;
};
