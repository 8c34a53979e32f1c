#pragma once
// The connecting form that the letter before a reshaped letter takes, by the
// shape of that follower. One table serves the nine ConnectorGlyph<Group>
// lookups and the variant cycles, which name the follower.
#include "engine/LetterGroups.h"

// The follower shapes, one per connector table, in the tables' column order.
enum ConnectorFollower : int {
    FollowerAlef = 0,
    FollowerHe,
    FollowerMh,
    FollowerMimAngle,
    FollowerMimCircle,
    FollowerNoon,
    FollowerYaLong,
    FollowerYa,
    FollowerSad,
};

constexpr int ConnectorFollowerCount = 9;

// What the lookups answer where there is no connecting form: a code of no
// letter group, a position class other than initial or medial, or an empty
// cell. It is also a real glyph id (the first isolated ain), so a caller that
// stores it puts an isolated letter inside a word; cross steps test for it.
constexpr int ConnectorGlyphMissing = 1;

// The previous letter's connecting glyph before `follower`, from its code,
// position class and after-kashida flag (read for a medial letter only).
// Pure; never fails.
int ConnectorGlyph(ConnectorFollower follower, int code, int positionClass, bool afterKashida);

// The same, one lookup per follower shape.
inline int ConnectorGlyphAlef(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerAlef, code, positionClass, afterKashida);
}
inline int ConnectorGlyphHe(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerHe, code, positionClass, afterKashida);
}
inline int ConnectorGlyphMh(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerMh, code, positionClass, afterKashida);
}
inline int ConnectorGlyphMimAngle(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerMimAngle, code, positionClass, afterKashida);
}
inline int ConnectorGlyphMimCircle(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerMimCircle, code, positionClass, afterKashida);
}
inline int ConnectorGlyphNoon(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerNoon, code, positionClass, afterKashida);
}
inline int ConnectorGlyphYaLong(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerYaLong, code, positionClass, afterKashida);
}
inline int ConnectorGlyphYa(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerYa, code, positionClass, afterKashida);
}
inline int ConnectorGlyphSad(int code, int positionClass, bool afterKashida)
{
    return ConnectorGlyph(FollowerSad, code, positionClass, afterKashida);
}
