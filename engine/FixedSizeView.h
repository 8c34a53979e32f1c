#pragma once
#include "engine/EngineView.h"

// A view with no window, for programs that compose text outside the editor:
// new text takes one fixed letter size, and the repaint and modified hooks do
// nothing.
class FixedSizeView : public CEngineView {
public:
    explicit FixedSizeView(float size) : m_size(size) { m_initialized = 1; }

protected:
    void UpdateGlyphScale() override { m_currentSize = m_size; }
    void InvalidateView() override {}
    void MarkDocumentModified() override {}

private:
    float m_size;
};
