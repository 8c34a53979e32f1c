#pragma once
// Replacing a file's content without ever leaving it half-written.
#include <string>
#include <string_view>

// Writes bytes to a new temporary file in path's folder, flushes it to disk
// and renames it over path; an existing file keeps its permission bits.
// Throws CFileException with the system's reason when any step
// fails; the file at path is then exactly as it was and no temporary file
// is left behind.
void ReplaceFileContent(const std::string& path, std::string_view bytes);
