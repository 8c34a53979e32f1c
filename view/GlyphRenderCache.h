#pragma once
// Glyph pictures drawn once per device size and kept for the next paints.
// The cache holds at most a byte budget of pixels; past it, the pictures
// used least recently go first.
#include <QImage>
#include <QPoint>
#include <QSizeF>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

class CImage;

// A glyph drawn for a box: the picture holds the whole ink, also what stands
// outside the box, and boxOrigin is where the box's top-left corner lies in it.
struct RenderedGlyph {
    QImage picture;
    QPoint boxOrigin;
};

class GlyphRenderCache {
public:
    explicit GlyphRenderCache(std::size_t byteBudget = 48u << 20) : m_byteBudget(byteBudget) {}

    // Whether a glyph whose ink spans this many pixels is worth a kept
    // picture: one of an eighth of the budget or more would push out a
    // screenful of others and is mostly off the window; draw it from its
    // outlines instead.
    bool Keeps(QSizeF ink) const;

    // The glyph's picture drawn anti-aliased with its frame on a box of
    // width × height pixels (each at least 1), transparent around it; ink
    // outside the frame widens the picture by the whole pixels it covers. The
    // reference stays valid until the next call of Rendered or RenderAhead.
    const RenderedGlyph& Rendered(int glyph, const CImage& image, int width, int height);

    // One picture a paint will copy; RenderAhead fills in rendered.
    struct Request {
        int glyph;
        const CImage* image;
        int width;
        int height;
        const RenderedGlyph* rendered = nullptr;
    };
    // Draws the requested pictures the cache lacks together on worker
    // threads, each image on one thread only, and keeps them; meanwhile no
    // other thread may draw these images. When every requested picture is
    // then held, each request's rendered points at its picture, valid until
    // the next call of Rendered or RenderAhead. Otherwise (the requests need
    // more than the budget) the pictures that fit are kept, every rendered
    // stays null, and Rendered draws the rest one by one.
    void RenderAhead(std::vector<Request>& requests);

    std::size_t Bytes() const { return m_bytes; }
    std::size_t PeakBytes() const { return m_peakBytes; }

private:
    struct Key {
        int glyph;
        int width;
        int height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            std::uint64_t h = static_cast<std::uint32_t>(key.glyph);
            h = h * 1000003u ^ static_cast<std::uint32_t>(key.width);
            h = h * 1000003u ^ static_cast<std::uint32_t>(key.height);
            return static_cast<std::size_t>(h);
        }
    };
    struct Entry {
        Key key;
        RenderedGlyph rendered;
        std::uint64_t batch = 0; // the last RenderAhead that asked for it
    };
    using Entries = std::list<Entry>;

    static Key KeyFor(int glyph, int width, int height);
    // The entry's picture, made the most recently used; end() when absent.
    Entries::iterator Find(const Key& key);
    // Keeps a picture as the most recently used, dropping the least recently
    // used while the budget is exceeded; the newest stays even when it alone
    // is over the budget.
    Entries::iterator Insert(const Key& key, RenderedGlyph rendered);
    void DropLeastRecentlyUsed();

    std::size_t m_byteBudget;
    std::size_t m_bytes = 0;
    std::size_t m_peakBytes = 0;
    std::uint64_t m_batch = 0;
    Entries m_entries; // most recently used first
    std::unordered_map<Key, Entries::iterator, KeyHash> m_index;
};
