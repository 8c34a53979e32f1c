#pragma once
// Attaching a composed letter's mark (dots, madda, hamza, gaf bar).
#include "model/Letters.h"

// Which table a letter's mark comes from: the first letter of a longer word,
// an inner letter, or the last letter of a longer word and the letter of a
// one-letter word.
enum class MarkPlace { Initial, Medial, Final };

// Gives a placed letter the mark its code has at that place, measured at
// `size`, positioned from the letter's m_x, m_y and box. A code without a
// mark there leaves the letter's mark fields as they are. Must run after the
// letter is placed.
void AttachMark(Letters& letter, MarkPlace place, float size);
