#pragma once
// A picture of the words that overlap the font's least.
#include "WordMeasures.h"

#include <string>
#include <vector>

// Draws the 24 words of `all` with the least overlap, ours in red over the
// font's in blue, four to a row, to the PNG `path`. Throws
// std::runtime_error when the file cannot be written.
void WriteWorstWordsSheet(const std::vector<WordResult>& all, const std::string& path);
