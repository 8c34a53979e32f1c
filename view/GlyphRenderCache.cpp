#include "view/GlyphRenderCache.h"

#include "platform/core/SaturatingPixel.h"
#include "platform/graphics/CImage.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <functional>
#include <span>

namespace {

// The picture a glyph is drawn into for a width × height box: its size, and
// where the box's top-left corner lies in it.
struct PictureFrame {
    QSize size;
    QPoint boxOrigin;
};

PictureFrame FrameFor(const CImage& image, int width, int height)
{
    const QRectF box(0, 0, width, height);
    const QRectF ink = image.Drawing() ? image.Drawing()->InkTarget(box) : box;
    // Whole pixels of ink beyond the box; a fringe under half a pixel is left out.
    const auto beyond = [](double v) { return RoundedPixel(std::max(0.0, v)); };
    const QPoint boxOrigin(beyond(-ink.left()), beyond(-ink.top()));
    return {QSize(boxOrigin.x() + width + beyond(ink.right() - width),
                  boxOrigin.y() + height + beyond(ink.bottom() - height)),
            boxOrigin};
}

std::size_t PictureBytes(QSize size)
{
    return std::size_t{4} * static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
}

// Runs on any thread, as long as no other thread draws the same image.
RenderedGlyph Render(const CImage& image, int width, int height)
{
    const PictureFrame frame = FrameFor(image, width, height);
    QImage picture(frame.size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        image.Draw(painter, QRectF(frame.boxOrigin, QSizeF(width, height)));
    }
    return {std::move(picture), frame.boxOrigin};
}

} // namespace

bool GlyphRenderCache::Keeps(QSizeF ink) const
{
    return 4.0 * ink.width() * ink.height() < static_cast<double>(m_byteBudget) / 8.0;
}

GlyphRenderCache::Key GlyphRenderCache::KeyFor(int glyph, int width, int height)
{
    return {glyph, std::max(1, width), std::max(1, height)};
}

GlyphRenderCache::Entries::iterator GlyphRenderCache::Find(const Key& key)
{
    const auto found = m_index.find(key);
    if (found == m_index.end())
        return m_entries.end();
    m_entries.splice(m_entries.begin(), m_entries, found->second);
    return found->second;
}

GlyphRenderCache::Entries::iterator GlyphRenderCache::Insert(const Key& key, RenderedGlyph rendered)
{
    const auto bytes = static_cast<std::size_t>(rendered.picture.sizeInBytes());
    while (!m_entries.empty() && m_bytes + bytes > m_byteBudget)
        DropLeastRecentlyUsed();
    m_entries.push_front({key, std::move(rendered), m_batch});
    m_index[key] = m_entries.begin();
    m_bytes += bytes;
    m_peakBytes = std::max(m_peakBytes, m_bytes);
    return m_entries.begin();
}

void GlyphRenderCache::DropLeastRecentlyUsed()
{
    m_bytes -= static_cast<std::size_t>(m_entries.back().rendered.picture.sizeInBytes());
    m_index.erase(m_entries.back().key);
    m_entries.pop_back();
}

const RenderedGlyph& GlyphRenderCache::Rendered(int glyph, const CImage& image, int width, int height)
{
    const Key key = KeyFor(glyph, width, height);
    if (const auto found = Find(key); found != m_entries.end())
        return found->rendered;
    return Insert(key, Render(image, key.width, key.height))->rendered;
}

void GlyphRenderCache::RenderAhead(std::vector<Request>& requests)
{
    ++m_batch;
    // The held pictures move to the front, where no room made below reaches
    // them; each missing one becomes one job.
    struct Job {
        Key key;
        const CImage* image;
        RenderedGlyph rendered;
    };
    std::vector<Job> missing;
    std::unordered_map<Key, std::size_t, KeyHash> missingIndex;
    std::size_t heldBytes = 0;
    for (Request& request : requests) {
        const Key key = KeyFor(request.glyph, request.width, request.height);
        if (const auto found = Find(key); found != m_entries.end()) {
            request.rendered = &found->rendered;
            if (found->batch != m_batch) {
                found->batch = m_batch;
                heldBytes += static_cast<std::size_t>(found->rendered.picture.sizeInBytes());
            }
        } else if (missingIndex.emplace(key, missing.size()).second) {
            missing.push_back({key, request.image, {}});
        }
    }
    if (missing.empty())
        return;

    // The jobs whose pictures fit beside the held ones; room for them is made
    // before they are drawn, so that the cache and the pictures in the making
    // never pass the budget together.
    std::vector<Job> jobs;
    std::size_t newBytes = 0;
    for (Job& job : missing) {
        const std::size_t bytes = PictureBytes(FrameFor(*job.image, job.key.width, job.key.height).size);
        if (heldBytes + newBytes + bytes > m_byteBudget)
            continue;
        newBytes += bytes;
        jobs.push_back(std::move(job));
    }
    const bool allFit = jobs.size() == missing.size();
    while (!m_entries.empty() && m_bytes + newBytes > m_byteBudget)
        DropLeastRecentlyUsed();

    // A drawing's paths keep caches that drawing fills in unguarded, so each
    // image is drawn by one thread only: the jobs go out in groups by image.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return std::less<>()(a.image, b.image); });
    std::vector<std::span<Job>> groups;
    for (auto first = jobs.begin(); first != jobs.end();) {
        const auto last = std::find_if(first, jobs.end(), [&](const Job& job) { return job.image != first->image; });
        groups.emplace_back(first, last);
        first = last;
    }
    QtConcurrent::blockingMap(groups, [](const std::span<Job>& group) {
        for (Job& job : group)
            job.rendered = Render(*job.image, job.key.width, job.key.height);
    });
    for (Job& job : jobs)
        Insert(job.key, std::move(job.rendered));

    for (Request& request : requests) {
        if (!allFit)
            request.rendered = nullptr;
        else if (!request.rendered)
            request.rendered = &m_index.at(KeyFor(request.glyph, request.width, request.height))->rendered;
    }
}
