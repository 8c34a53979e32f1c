/*
 * Turns a stem's outline commands into a Qt path and places glyphs by id. GlyphOutlinePath looks
 * the outline up by the stem prefixed with a double quote and replays the parsed commands onto a
 * QPainterPath. PlacedGlyphPath finds the stem for a glyph id and maps that path through a scale
 * and a translation. A missing stem or outline yields nothing from the first and an empty path
 * from the second.
 */
#include "tools/outlinepath/OutlinePath.h"

#include "glyphs/stems/GlyphOutlineText.h"
#include "glyphs/stems/GlyphStems.h"

#include <QTransform>

#include <string>
#include <vector>

std::optional<QPainterPath> GlyphOutlinePath(std::string_view outlineText, std::string_view stem)
{
    std::vector<OutlineCommand> commands;
    if (!ParseGlyphOutline(FindGlyphOutline(outlineText, "\"" + std::string(stem)), commands))
        return std::nullopt;
    QPainterPath path;
    // With winding fill, overlapping subpaths drawn in the same direction stay filled rather than
    // cancelling out as they would under odd-even fill.
    path.setFillRule(Qt::WindingFill);
    for (const OutlineCommand& c : commands) {
        const double* p = c.points;
        switch (c.kind) {
        case OutlineCommand::Move: path.moveTo(p[0], p[1]); break;
        case OutlineCommand::Line: path.lineTo(p[0], p[1]); break;
        case OutlineCommand::Cubic: path.cubicTo(p[0], p[1], p[2], p[3], p[4], p[5]); break;
        case OutlineCommand::Close: path.closeSubpath(); break;
        }
    }
    return path;
}

QPainterPath PlacedGlyphPath(std::string_view outlineText, int glyph, float x, float y, float size)
{
    const char* stem = GlyphStem(glyph);
    const std::optional<QPainterPath> path = stem != nullptr ? GlyphOutlinePath(outlineText, stem) : std::nullopt;
    if (!path)
        return {};
    // Scales first, then moves: with size 0.5 at (100, 40), design point (20, 30) lands at (110,
    // 55).
    return QTransform(size, 0, 0, size, x, y).map(*path);
}
