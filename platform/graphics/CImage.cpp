#include "platform/graphics/CImage.h"

#include "platform/graphics/EmfReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// Opens, sizes and reads the file through one descriptor: four system calls,
// as the catalogue reads two thousand of them at start-up.
std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file)
{
    // Non-blocking, so that a pipe or device is refused rather than waited on.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<std::byte>> bytes;
    struct stat status {};
    // Only a regular file has a size to read up to.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        bytes.emplace(static_cast<std::size_t>(status.st_size));
        std::size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = read(fd, bytes->data() + done, bytes->size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done < bytes->size())
            bytes.reset();
    }
    close(fd);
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
