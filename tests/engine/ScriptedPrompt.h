#pragma once
// A text dialog that answers from a script and a remembered text kept in
// memory, in place of the window's dialog and settings file.
#include "engine/TextEntryPrompt.h"

#include <deque>
#include <optional>
#include <vector>

class ScriptedPrompt : public TextEntryPrompt {
public:
    // Answers in order; nothing means the dialog is cancelled.
    std::deque<std::optional<CString>> m_answers;
    std::vector<CString> m_asked; // the text each dialog opened with
    CString m_remembered;
    int m_stores = 0;

    std::optional<CString> AskText(const CString& text) override
    {
        m_asked.push_back(text);
        if (m_answers.empty())
            return std::nullopt;
        std::optional<CString> answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    CString LastTypedText() override { return m_remembered; }
    void StoreTypedText(const CString& text) override
    {
        m_remembered = text;
        ++m_stores;
    }
};
