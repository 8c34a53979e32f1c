#pragma once
// The canvas view's answer to the right release's questions: the text
// dialog, placed at the click, and the last typed text in the settings
// (section "last_typebox_value", entry "typebox_value").
#include "engine/TextEntryPrompt.h"

#include "platform/core/CPoint.h"

class TextEntryDialogPrompt : public TextEntryPrompt {
public:
    // screenPoint: where the release happened, in screen pixels.
    explicit TextEntryDialogPrompt(CPoint screenPoint) : m_screenPoint(screenPoint) {}

    std::optional<CString> AskText(const CString& text) override;
    CString LastTypedText() override;
    void StoreTypedText(const CString& text) override;

private:
    CPoint m_screenPoint;
};
