#pragma once
// The measured words as tab-separated tables.
#include "WordMeasures.h"

#include <string>
#include <vector>

// One line per word with all its measures, under the summary's lines as
// '#' comments. Throws std::runtime_error when the file cannot be written.
void WriteTable(const std::vector<WordResult>& all, const std::string& summary, const std::string& path);

// One line per letter of the words: its glyph, the word as typed and the
// letter's index in it (from 0, in typing order). Throws std::runtime_error
// when the file cannot be written.
void WriteLetters(const std::vector<WordResult>& all, const std::string& path);
