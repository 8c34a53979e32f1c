#pragma once
// Words shaped by HarfBuzz with a font loaded through FreeType: their ink
// and, per character, the ink of the base glyph and of the marks that the
// font's mark positioning attached to it. Font units, y down, baseline at 0.
#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <string>
#include <vector>

struct ShapedCharacter {
    QRectF baseInk;         // empty when the character shares a glyph with another
    QRectF markInk;         // union of the marks of this character; empty when none
    unsigned baseGlyph = 0; // the font's glyph id of the base; 0 with baseInk empty
};

struct ShapedWord {
    QPainterPath ink;
    std::vector<ShapedCharacter> characters; // one per UTF-16 code unit of the text
    bool complete = true;                    // false when the font lacks a character
};

class FontWords {
public:
    // Throws std::runtime_error when the font cannot be read.
    explicit FontWords(const std::string& fontPath);
    ~FontWords();
    FontWords(const FontWords&) = delete;
    FontWords& operator=(const FontWords&) = delete;

    // Shapes `text` as Persian, right to left.
    ShapedWord Shape(const std::u16string& text) const;
    // A glyph's ink at its own origin; empty for a glyph without an outline.
    QPainterPath GlyphInk(unsigned glyph) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
