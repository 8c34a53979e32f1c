#pragma once
// What the right-button release asks of the window: the text dialog and the
// text remembered for the next typing dialog. The canvas view answers with
// its dialog and its settings; tests answer with scripted texts.
#include "platform/core/CString.h"

#include <optional>

class TextEntryPrompt {
public:
    virtual ~TextEntryPrompt() = default;
    // Shows the text dialog holding `text`; the edited text on OK, nothing
    // when the dialog was cancelled.
    virtual std::optional<CString> AskText(const CString& text) = 0;
    // The text of the last typing dialog closed with OK; empty when none.
    virtual CString LastTypedText() = 0;
    virtual void StoreTypedText(const CString& text) = 0;
};
