#pragma once
// An engine view with no window: it counts the calls out of the engine and
// answers the size box with a size the test chooses.
#include "engine/EngineView.h"

class FakeView : public CEngineView {
public:
    explicit FakeView(float comboSize = 0.04f, bool initialized = true)
        : m_comboSize(comboSize)
    {
        m_initialized = initialized ? 1 : 0;
    }

    float m_comboSize;
    int m_scaleUpdates = 0;
    int m_repaints = 0;
    int m_modifiedMarks = 0;

protected:
    void UpdateGlyphScale() override
    {
        ++m_scaleUpdates;
        m_currentSize = m_comboSize;
    }
    void InvalidateView() override { ++m_repaints; }
    void MarkDocumentModified() override { ++m_modifiedMarks; }
};
