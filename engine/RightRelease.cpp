// The right-button release: palette cancel, Edit-Word re-entry or typing.
#include "engine/EngineView.h"
#include "engine/TextEntryPrompt.h"

bool CEngineView::RightRelease(CPoint documentPoint, bool zoomToolOn, TextEntryPrompt& prompt)
{
    m_lastClick = documentPoint;

    // Any tool that was on makes this release a palette cancel; every flag is cleared either way,
    // and a cancel skips re-entry and typing.
    bool paletteCancel = false;
    for (bool& tool : m_paletteFlags) {
        paletteCancel = paletteCancel || tool;
        tool = false;
    }

    DeselectAll();
    m_hasSelection = false;
    m_hasMarkSelection = false;
    m_showHandles = false;
    RecordSelection();

    if (!paletteCancel) {
        // Edit-Word re-entry is tried only when the press did not already change a letter; if it
        // does not take, typing at the click is tried instead.
        const bool reentered = m_editWordMode && !m_rightClickHandled && EditWordAt(prompt);
        if (!reentered)
            TypeAtClick(zoomToolOn, prompt);
    }
    // Reset so that the next press starts unhandled.
    m_rightClickHandled = false;
    return paletteCancel;
}

void CEngineView::TypeAtClick(bool zoomToolOn, TextEntryPrompt& prompt)
{
    if (m_rightClickHandled || !m_typeOnRightClick || zoomToolOn)
        return;
    const std::optional<CString> answer = prompt.AskText(prompt.LastTypedText());
    if (!answer)
        return;
    // An empty answer composes nothing, but it is still stored as the last typed text.
    if (!answer->IsEmpty())
        ComposeText(*answer);
    prompt.StoreTypedText(*answer);
}
