#pragma once
// A device context: what a view draws on, with the mapping from logical
// units to client pixels (text mode 1:1, or anisotropic: device = logical ×
// viewport extent / window extent + viewport origin).
#include "platform/core/CPoint.h"

#include <QPainter>

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ANISOTROPIC = 8;

class CDC {
public:
    // A context for conversions only; Painter() must not be called on it.
    CDC() = default;
    // The painter's transform follows the mapping from now on.
    explicit CDC(QPainter& painter) : m_painter(&painter) { ApplyMapping(); }

    QPainter& Painter() { return *m_painter; }

    void SetMapMode(int mode);
    void SetWindowExt(CSize extent);
    void SetViewportExt(CSize extent);
    void SetViewportOrg(CPoint origin);
    CSize GetWindowExt() const { return m_windowExt; }
    CSize GetViewportExt() const { return m_viewportExt; }
    CPoint GetViewportOrg() const { return m_viewportOrg; }

    // Logical units to client pixels and back, rounded to the nearest whole
    // number (halves away from zero) as the mapping's integer arithmetic does;
    // results beyond the 32-bit range stop at its ends.
    void LPtoDP(CPoint& point) const;
    void DPtoLP(CPoint& point) const;
    void LPtoDP(CRect& rect) const;
    void LPtoDP(CSize& size) const;

private:
    void ApplyMapping();

    QPainter* m_painter = nullptr;
    int m_mapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    CPoint m_viewportOrg;
};

// Draws in client pixels on a mapped context until it goes out of scope.
class ClientPixels {
public:
    explicit ClientPixels(CDC& dc) : m_painter(dc.Painter())
    {
        m_painter.save();
        m_painter.resetTransform();
    }
    ~ClientPixels() { m_painter.restore(); }
    ClientPixels(const ClientPixels&) = delete;
    ClientPixels& operator=(const ClientPixels&) = delete;

private:
    QPainter& m_painter;
};
