#pragma once
// An engine view with no window: it counts the calls out of the engine,
// answers the size box with a size the test chooses and records the sizes
// the size box is asked to follow.
#include "engine/EngineView.h"

#include <vector>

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
    std::vector<float> m_comboFollows; // sizes the size box was asked to show

protected:
    void UpdateGlyphScale() override
    {
        ++m_scaleUpdates;
        m_currentSize = m_comboSize;
    }
    void InvalidateView() override { ++m_repaints; }
    void MarkDocumentModified() override { ++m_modifiedMarks; }
    void FollowSizeInCombo(float size) override { m_comboFollows.push_back(size); }
};
