/*
 * Loads a font through FreeType, shapes text with HarfBuzz reading that same face, and turns glyph
 * outlines into Qt paths in unscaled font units with y pointing down. Impl owns the FreeType
 * library, the face and the HarfBuzz font, and the destructor releases them. Shape places each
 * glyph along the pen and adds its ink to the word. It then files each inked glyph's box under the
 * character its cluster names, as base ink or mark ink by the font's glyph class.
 */
#include "FontWords.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb-ot.h>
#include <hb.h>

#include <stdexcept>

namespace {

// Negates y, because FreeType outlines are y up and the paths here are y down.
QPointF Flip(const FT_Vector* v) { return {static_cast<double>(v->x), -static_cast<double>(v->y)}; }

// Closes the contour before this one, so every contour ends closed before a new one starts.
int MoveTo(const FT_Vector* to, void* user)
{
    auto* path = static_cast<QPainterPath*>(user);
    path->closeSubpath();
    path->moveTo(Flip(to));
    return 0;
}
int LineTo(const FT_Vector* to, void* user)
{
    static_cast<QPainterPath*>(user)->lineTo(Flip(to));
    return 0;
}
// A FreeType conic segment is a quadratic Bézier curve, so it maps directly onto quadTo.
int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user)
{
    static_cast<QPainterPath*>(user)->quadTo(Flip(control), Flip(to));
    return 0;
}
int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    static_cast<QPainterPath*>(user)->cubicTo(Flip(c1), Flip(c2), Flip(to));
    return 0;
}

} // namespace

struct FontWords::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;

    QPainterPath GlyphInk(hb_codepoint_t glyph) const
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill); // TrueType and CFF outlines fill by the non-zero rule
        // A glyph that fails to load, or is not an outline, gives an empty path rather than an
        // error.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return path;
        // The zero shift and delta leave the coordinates as loaded, which are design units because
        // of FT_LOAD_NO_SCALE.
        static const FT_Outline_Funcs funcs{MoveTo, LineTo, ConicTo, CubicTo, 0, 0};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &path);
        // Closes the last contour, since MoveTo only closes the contour before each new one.
        path.closeSubpath();
        return path;
    }
};

FontWords::FontWords(const std::string& fontPath) : m_impl(std::make_unique<Impl>())
{
    if (FT_Init_FreeType(&m_impl->library) != 0)
        throw std::runtime_error("FreeType did not start");
    // The destructor does not run when the constructor throws, so the library is freed here before
    // the throw.
    if (FT_New_Face(m_impl->library, fontPath.c_str(), 0, &m_impl->face) != 0) {
        FT_Done_FreeType(m_impl->library);
        throw std::runtime_error("cannot read the font " + fontPath);
    }
    // HarfBuzz reads the tables through FreeType, which also opens WOFF files;
    // the font's scale stays at its units per em.
    hb_face_t* face = hb_ft_face_create_referenced(m_impl->face);
    // The font keeps its own reference to the face, so the local reference is dropped on the next
    // line.
    m_impl->font = hb_font_create(face);
    hb_face_destroy(face);
}

FontWords::~FontWords()
{
    // The HarfBuzz font goes first, while the FreeType face it reads through is still open.
    hb_font_destroy(m_impl->font);
    FT_Done_Face(m_impl->face);
    FT_Done_FreeType(m_impl->library);
}

ShapedWord FontWords::Shape(const std::u16string& text) const
{
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is both the shaped item and its context.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_RTL);
    hb_buffer_set_script(buffer, HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer, hb_language_from_string("fa", -1));
    // With this level, marks keep their own character's cluster instead of merging into their
    // base's cluster. The per-character split below relies on that.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(m_impl->font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    hb_face_t* face = hb_font_get_face(m_impl->font);

    ShapedWord word;
    word.ink.setFillRule(Qt::WindingFill);
    word.characters.resize(text.size());
    // For RTL text HarfBuzz returns the glyphs in visual order. The pen therefore moves rightwards
    // from 0, and the word's first character ends up at the right.
    double penX = 0;
    double penY = 0;
    for (unsigned k = 0; k < count; ++k) {
        // Glyph 0 is .notdef, which the font gives for a character it lacks. One such glyph leaves
        // the whole word incomplete.
        word.complete = word.complete && infos[k].codepoint != 0;
        // HarfBuzz offsets are y up, so the y offset is negated to match the flipped outlines.
        const QPointF origin(penX + positions[k].x_offset, -(penY + positions[k].y_offset));
        const QPainterPath ink = m_impl->GlyphInk(infos[k].codepoint).translated(origin);
        word.ink.addPath(ink);
        const unsigned cluster = infos[k].cluster;
        // A glyph with no ink, such as a space, sets no box. A character with no inked glyph in
        // its own cluster therefore keeps empty boxes and baseGlyph 0.
        if (cluster < word.characters.size() && !ink.isEmpty()) {
            ShapedCharacter& c = word.characters[cluster];
            // Several marks on one character unite into a single box.
            if (hb_ot_layout_get_glyph_class(face, infos[k].codepoint) == HB_OT_LAYOUT_GLYPH_CLASS_MARK)
                c.markInk = c.markInk.isNull() ? ink.boundingRect() : c.markInk.united(ink.boundingRect());
            else {
                // Several base glyphs in one cluster unite their boxes, and baseGlyph keeps the
                // last of them.
                c.baseInk = c.baseInk.isNull() ? ink.boundingRect() : c.baseInk.united(ink.boundingRect());
                c.baseGlyph = infos[k].codepoint;
            }
        }
        // The advances are in font units, because the font keeps its default scale.
        penX += positions[k].x_advance;
        penY += positions[k].y_advance;
    }
    hb_buffer_destroy(buffer);
    return word;
}

QPainterPath FontWords::GlyphInk(unsigned glyph) const
{
    return m_impl->GlyphInk(glyph);
}
