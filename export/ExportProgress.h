#pragma once
// How far an export has come, for whoever shows it (export/ shows nothing).
#include <cstdint>
#include <functional>
#include <stdexcept>

// done of total steps: the PNG's bands, the EMF's or SVG's glyphs. Called
// only on the thread that runs the export, never on the PNG's band threads,
// and often (once a glyph): it keeps itself cheap. done rises to total; a
// PNG whose bands are encoded a second time raises total once, for them.
// An empty callback is never called.
using ExportProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// The progress callback throws this to stop the export: the writers let it
// through, and the file at the export's path is left as it was.
class ExportCancelled : public std::runtime_error {
public:
    ExportCancelled() : std::runtime_error("the export was cancelled") {}
};
