#pragma once
// A long Persian text for the composition benchmarks: `words` words drawn
// from a fixed list by a fixed pseudo-random sequence (the same text on every
// run), separated by spaces, with a line break (CR LF, or CR alone) every
// 6 to 15 words and an occasional comma or full stop.
#include <string>

std::u16string LongPersianText(int words);

// How many UTF-16 code units of the text become letters when composed:
// everything except spaces and LF.
int ComposedLetterCount(const std::u16string& text);
