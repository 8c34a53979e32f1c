/*
 * Collects the glyphs an export draws and the picture bounds they need. ExportedGlyphs walks words
 * and then letters, applying ExportsLetter and ExportsMark, and pushes each letter's glyph and
 * then its mark. BoundsOf unions the glyph boxes, widened by catalogue ink, into the bounds that
 * PlanPicture sizes the picture from.
 */
#include "export/ExportedGlyphs.h"

#include "engine/GlyphMetricsTable.h"
#include "glyphs/GlyphCatalogue.h"
#include "model/GlyphIds.h"

#include <algorithm>

bool ExportsLetter(const Letters& letter, ExportScope scope)
{
    if (letter.m_deleted)
        return false;
    // Page takes every letter that is not deleted; Selection also requires the letter to be
    // selected and unlocked.
    return scope == ExportScope::Page || (letter.m_selected && !letter.m_locked);
}

bool ExportsMark(const Letters& letter, ExportScope scope)
{
    return ExportsLetter(letter, scope) && letter.m_hasMark && !letter.m_markDeleted && !letter.m_markHidden
        && letter.m_markGlyph != GlyphIdNone;
}

std::vector<ExportedGlyph> ExportedGlyphs(const CArray<Word*, Word*>& words, ExportScope scope)
{
    std::vector<ExportedGlyph> glyphs;
    for (int w = 0; w < words.GetSize(); ++w) {
        const auto& letters = words[w]->m_letters;
        for (int i = 0; i < letters.GetSize(); ++i) {
            const Letters& letter = *letters[i];
            // A letter without a glyph is skipped here, but its mark can still be exported below.
            if (ExportsLetter(letter, scope) && letter.m_glyph != GlyphIdNone)
                glyphs.push_back({letter.m_glyph, letter.m_x, letter.m_y, letter.m_metrics.width,
                                  letter.m_metrics.height, letter.m_size});
            if (ExportsMark(letter, scope)) {
                // Mark boxes are recomputed at the mark size, whereas letters use their stored
                // metrics.
                const GlyphMetrics mark = GetGlyphMetrics(letter.m_markGlyph, letter.m_markSize);
                glyphs.push_back({letter.m_markGlyph, letter.m_markX, letter.m_markY, mark.width, mark.height,
                                  letter.m_markSize});
            }
        }
    }
    return glyphs;
}

std::optional<ExportBounds> BoundsOf(const std::vector<ExportedGlyph>& glyphs, const GlyphCatalogue* catalogue)
{
    std::optional<ExportBounds> bounds;
    for (const ExportedGlyph& g : glyphs) {
        // Written as a negation so that NaN widths and heights are skipped as well.
        if (!(g.width > 0 && g.height > 0))
            continue;
        ExportBounds box{g.x, g.y, g.x + g.width, g.y + g.height};
        const CImage* image = catalogue ? catalogue->GlyphImage(g.glyph) : nullptr;
        if (const EmfDrawing* drawing = image ? image->Drawing() : nullptr) {
            // The box grows to the ink that lies outside it. For example, a box from 10 to 30 with
            // ink from 8 to 31 becomes 8 to 31.
            const QRectF ink = drawing->InkTarget(QRectF(g.x, g.y, g.width, g.height));
            box = {std::min(box.left, static_cast<float>(ink.left())), std::min(box.top, static_cast<float>(ink.top())),
                   std::max(box.right, static_cast<float>(ink.right())),
                   std::max(box.bottom, static_cast<float>(ink.bottom()))};
        }
        if (!bounds) {
            bounds = box;
            continue;
        }
        bounds->left = std::min(bounds->left, box.left);
        bounds->top = std::min(bounds->top, box.top);
        bounds->right = std::max(bounds->right, box.right);
        bounds->bottom = std::max(bounds->bottom, box.bottom);
    }
    // The result is nullopt when no glyph had an area, or when the union lost its width or height,
    // for instance when a tiny width vanishes when added to a very large x.
    if (bounds && !(bounds->Width() > 0 && bounds->Height() > 0))
        return std::nullopt;
    return bounds;
}
