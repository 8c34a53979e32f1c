#pragma once
// Glyph pictures drawn once per device size and kept for the next paints.
// The cache holds at most a byte budget of pixels; past it, the pictures
// used least recently go first.
#include <QImage>
#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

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

    // The glyph's picture drawn anti-aliased with its frame on a box of
    // width × height pixels (each at least 1), transparent around it; ink
    // outside the frame widens the picture by the whole pixels it covers. The
    // reference stays valid until the next call.
    const RenderedGlyph& Rendered(int glyph, const CImage& image, int width, int height);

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
    };

    std::size_t m_byteBudget;
    std::size_t m_bytes = 0;
    std::size_t m_peakBytes = 0;
    std::list<Entry> m_entries; // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> m_index;
};
