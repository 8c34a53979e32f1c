#pragma once
// The document's questions and reports, answered with message boxes and the
// save-file dialog (and so through their test hooks).
#include "platform/core/DocumentPrompts.h"

class QtDocumentPrompts final : public DocumentPrompts {
public:
    Answer AskSaveChanges(const CString& title) override;
    bool AskSavePath(const SaveDialogRequest& request, CString& path) override;
    bool ConfirmReplace(const CString& path) override;
    void ReportError(const CString& message) override;
};
