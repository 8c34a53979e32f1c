#include "view/GlyphRenderCache.h"

#include "platform/graphics/CImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

const RenderedGlyph& GlyphRenderCache::Rendered(int glyph, const CImage& image, int width, int height)
{
    const Key key{glyph, std::max(1, width), std::max(1, height)};
    if (auto found = m_index.find(key); found != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->rendered;
    }
    const QRectF box(0, 0, key.width, key.height);
    const QRectF ink = image.Drawing() ? image.Drawing()->InkTarget(box) : box;
    // Whole pixels of ink beyond the box; a fringe under half a pixel is left out.
    const auto beyond = [](double v) { return static_cast<int>(std::lround(std::max(0.0, v))); };
    const QPoint boxOrigin(beyond(-ink.left()), beyond(-ink.top()));
    QImage picture(boxOrigin.x() + key.width + beyond(ink.right() - key.width),
                   boxOrigin.y() + key.height + beyond(ink.bottom() - key.height),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        image.Draw(painter, box.translated(boxOrigin));
    }
    const std::size_t bytes = static_cast<std::size_t>(picture.sizeInBytes());
    // The newest picture stays even when it alone is over the budget.
    while (!m_entries.empty() && m_bytes + bytes > m_byteBudget) {
        m_bytes -= static_cast<std::size_t>(m_entries.back().rendered.picture.sizeInBytes());
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
    m_entries.push_front({key, {std::move(picture), boxOrigin}});
    m_index[key] = m_entries.begin();
    m_bytes += bytes;
    m_peakBytes = std::max(m_peakBytes, m_bytes);
    return m_entries.front().rendered;
}
