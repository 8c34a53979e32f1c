/*
 * Converts between logical units and client pixels with rounded 64-bit arithmetic and, when a
 * painter is attached, copies the same mapping into its transform after each change of mode,
 * extent or origin. Extents change only in anisotropic mode and never to zero, so the extents
 * being divided by are nonzero.
 */
#include "platform/ui/CDC.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// value × numerator / denominator in 64 bits, rounded half away from zero
// and held to the 32-bit range; a zero denominator gives the value
// unchanged.
std::int32_t MulDiv(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0)
        return value;
    std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    std::int64_t divisor = denominator;
    // With a positive divisor, the sign of product alone picks the rounding direction.
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    const std::int64_t half = divisor / 2;
    // For example MulDiv(5, 1, 2): half is 1, (5 + 1) / 2 = 3; MulDiv(-5, 1, 2) gives -3, halves
    // going away from zero.
    const std::int64_t result = product >= 0 ? (product + half) / divisor : -((-product + half) / divisor);
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, Limits::min(), Limits::max()));
}

} // namespace

void CDC::SetMapMode(int mode)
{
    m_mapMode = mode;
    // Text mode resets both extents to 1:1; other modes keep the extents already set.
    if (mode == MM_TEXT) {
        m_windowExt = {1, 1};
        m_viewportExt = {1, 1};
    }
    ApplyMapping();
}

void CDC::SetWindowExt(CSize extent)
{
    if (m_mapMode != MM_ANISOTROPIC || extent.cx == 0 || extent.cy == 0)
        return;
    m_windowExt = extent;
    ApplyMapping();
}

void CDC::SetViewportExt(CSize extent)
{
    if (m_mapMode != MM_ANISOTROPIC || extent.cx == 0 || extent.cy == 0)
        return;
    m_viewportExt = extent;
    ApplyMapping();
}

void CDC::SetViewportOrg(CPoint origin)
{
    m_viewportOrg = origin;
    ApplyMapping();
}

void CDC::LPtoDP(CPoint& point) const
{
    point.x = MulDiv(point.x, m_viewportExt.cx, m_windowExt.cx) + m_viewportOrg.x;
    point.y = MulDiv(point.y, m_viewportExt.cy, m_windowExt.cy) + m_viewportOrg.y;
}

void CDC::DPtoLP(CPoint& point) const
{
    // Reverses LPtoDP: the origin comes off first, then the scale is inverted; with window extent
    // 100, viewport extent 1 and origin 0, pixel 3 becomes 300.
    point.x = MulDiv(point.x - m_viewportOrg.x, m_windowExt.cx, m_viewportExt.cx);
    point.y = MulDiv(point.y - m_viewportOrg.y, m_windowExt.cy, m_viewportExt.cy);
}

void CDC::LPtoDP(CRect& rect) const
{
    CPoint topLeft{rect.left, rect.top};
    CPoint bottomRight{rect.right, rect.bottom};
    LPtoDP(topLeft);
    LPtoDP(bottomRight);
    rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

void CDC::LPtoDP(CSize& size) const
{
    size.cx = MulDiv(size.cx, m_viewportExt.cx, m_windowExt.cx);
    size.cy = MulDiv(size.cy, m_viewportExt.cy, m_windowExt.cy);
}

void CDC::ApplyMapping()
{
    if (!m_painter)
        return;
    // The painter uses the unrounded ratio, so drawing may differ by less than a pixel from what
    // LPtoDP returns.
    const double sx = static_cast<double>(m_viewportExt.cx) / m_windowExt.cx;
    const double sy = static_cast<double>(m_viewportExt.cy) / m_windowExt.cy;
    m_painter->setTransform(QTransform(sx, 0, 0, sy, m_viewportOrg.x, m_viewportOrg.y));
}
