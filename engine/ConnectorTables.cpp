/*
 * Looks up a letter's connecting glyph in cell tables indexed by its letter group and the
 * follower's column.
 */
#include "engine/ConnectorTables.h"

#include "model/GlyphIds.h"

namespace {

using ConnectorRow = int[ConnectorFollowerCount];

#include "engine/ConnectorTableCells.inc"

} // namespace

int ConnectorGlyph(ConnectorFollower follower, int code, int positionClass, bool afterKashida)
{
    const LetterGroup group = LetterGroupOf(code);
    if (group == LetterGroupNone)
        return ConnectorGlyphMissing;
    switch (positionClass) {
    case PositionInitial:
        return kInitialCells[group][follower];
    case PositionMedial:
        // The after-kashida table is read only for a medial letter.
        return afterKashida ? kAfterKashidaCells[group][follower] : kMedialCells[group][follower];
    default:
        return ConnectorGlyphMissing;
    }
}
