#pragma once
// An engine view with no window: it counts the calls out of the engine (the
// letter-limit and coordinate-limit reports among them), records the areas it is asked to repaint
// and the size combo entries it is asked to select, answers the size box with
// a size the test chooses, and maps document points to client pixels by a
// scale and a scroll offset that the test chooses (identity by default).
#include "engine/EngineView.h"

#include <functional>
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
    int m_letterLimitReports = 0;
    int m_coordinateLimitReports = 0;
    std::vector<CRect> m_repaintedAreas;
    std::vector<int> m_comboSelections;
    float m_clientScale = 1.0f;
    ClientPoint m_scroll;
    // Runs inside each report, as code that runs while a real view's
    // message box is open.
    std::function<void()> m_whileReporting;

protected:
    void UpdateGlyphScale() override
    {
        ++m_scaleUpdates;
        m_currentSize = m_comboSize;
    }
    void InvalidateView() override { ++m_repaints; }
    void MarkDocumentModified() override { ++m_modifiedMarks; }
    ClientPoint DocumentToClient(DocumentPoint point) const override
    {
        return {point.x * m_clientScale - m_scroll.x, point.y * m_clientScale - m_scroll.y};
    }
    void InvalidateArea(const CRect& clientArea) override { m_repaintedAreas.push_back(clientArea); }
    void SelectSizeCombo(int index) override { m_comboSelections.push_back(index); }
    void ReportLetterLimit() override
    {
        ++m_letterLimitReports;
        if (m_whileReporting)
            m_whileReporting();
    }
    void ReportCoordinateLimit() override
    {
        ++m_coordinateLimitReports;
        if (m_whileReporting)
            m_whileReporting();
    }
};
