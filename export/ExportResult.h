#pragma once
// How an export ended, for the caller to show.
#include <string>

struct ExportResult {
    std::string path;    // the file written, or the one that was to be written
    std::string failure; // empty on success; otherwise a sentence naming the file
    bool Succeeded() const { return failure.empty(); }
};

// The failure of an export with nothing to draw; no file is written.
inline std::string NothingToExportMessage(const std::string& path)
{
    return "Nothing was saved to \"" + path + "\": there is no letter to draw.";
}
