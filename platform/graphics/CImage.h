#pragma once
// A picture loaded from a metafile, with the status of the load. A failed
// load still makes an object: it holds no picture and draws nothing, so a
// missing or damaged file costs only its own picture.
#include "platform/graphics/EmfDrawing.h"

#include <filesystem>
#include <optional>
#include <string>

class QPainter;
class QRectF;

enum class ImageStatus {
    Ok,
    FileNotReadable, // missing, a folder, or unreadable
    InvalidFormat,   // not a metafile, cut short or damaged
};

class CImage {
public:
    // Reads and parses the whole file now; drawing never touches the file.
    explicit CImage(const std::filesystem::path& file);

    ImageStatus GetLastStatus() const { return m_status; }
    // Why the load failed, for a developer; empty when it did not.
    const std::string& GetErrorText() const { return m_error; }

    // Draws the picture with its frame mapped onto target, anti-aliased, in
    // the painter's current coordinates. Draws nothing after a failed load.
    void Draw(QPainter& painter, const QRectF& target) const;
    // The picture's shapes, or nullptr after a failed load.
    const EmfDrawing* Drawing() const { return m_drawing ? &*m_drawing : nullptr; }

private:
    ImageStatus m_status = ImageStatus::FileNotReadable;
    std::string m_error;
    std::optional<EmfDrawing> m_drawing;
};
