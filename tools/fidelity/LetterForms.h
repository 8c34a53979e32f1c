#pragma once
// Which forms of which letters a corpus shows.
#include "WordMeasures.h"

#include <string>
#include <vector>

// The forms of `letters` that no word of `all` shows, as "letter form" lines
// (UTF-8): a joining letter may be isolated, initial, medial or final; a
// letter that ends its group isolated or final; any other only alone.
std::vector<std::string> MissingForms(const std::vector<WordResult>& all, const std::u16string& letters);
