#pragma once
// The drawn variants a right click steps an attached mark through. Pure.

// The mark glyph after `glyph` in its cycle (madda, two dots, three dots
// below or above, one dot); `glyph` itself when no cycle holds it.
int NextMarkGlyph(int glyph);
