#pragma once
// The connecting form that the letter before a reshaped letter takes, by the
// shape of that follower. One table serves the variant cycles, which name
// the follower.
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
