#include "engine/ConnectorTables.h"

#include "engine/EngineView.h"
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
        return afterKashida ? kAfterKashidaCells[group][follower] : kMedialCells[group][follower];
    default:
        return ConnectorGlyphMissing;
    }
}

int CEngineView::ConnectorGlyphAlef(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerAlef, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphHe(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerHe, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphMh(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerMh, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphMimAngle(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerMimAngle, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphMimCircle(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerMimCircle, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphNoon(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerNoon, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphYaLong(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerYaLong, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphYa(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerYa, code, positionClass, afterKashida);
}

int CEngineView::ConnectorGlyphSad(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerSad, code, positionClass, afterKashida);
}
