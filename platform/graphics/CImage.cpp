#include "platform/graphics/CImage.h"

#include "platform/graphics/EmfReader.h"

#include <fstream>
#include <vector>

namespace {

std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file)
{
    // The size first: it fails for folders and devices, whose stream
    // positions are no sizes.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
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
