#include "platform/graphics/CImage.h"

#include "platform/graphics/EmfReader.h"

#include <fstream>
#include <vector>

namespace {

std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt; // a folder opens but has no size
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return std::nullopt;
    return bytes;
}

} // namespace

CImage::CImage(const std::filesystem::path& file)
{
    const std::optional<std::vector<std::byte>> bytes = ReadWholeFile(file);
    if (!bytes) {
        m_error = "cannot read " + file.string();
        return;
    }
    EmfReadResult result = ReadEmf(*bytes);
    if (!result.drawing) {
        m_status = ImageStatus::InvalidFormat;
        m_error = std::move(result.error);
        return;
    }
    m_status = ImageStatus::Ok;
    m_drawing = std::move(result.drawing);
}

void CImage::Draw(QPainter& painter, const QRectF& target) const
{
    if (m_drawing)
        m_drawing->Draw(painter, target);
}
