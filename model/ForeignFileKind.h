#pragma once
// Files a user may open as a document by mistake: the editor's own exports
// and plain text. Asked only about a file the loader has refused, so that a
// document is never taken for one of these.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How many of a file's first bytes ForeignFileKind looks at.
inline constexpr std::size_t ForeignFileStartBytes = 256;

// What the file whose first bytes are `start` is, as the object of "it is
// ...": "a PNG picture", "an EMF picture", "a text file"; nullopt when it is
// none of these.
std::optional<std::string> ForeignFileKind(std::string_view start);
