// The EMF reader on arbitrary bytes, and what it reads drawn into a small
// image: neither may crash, read outside the input or run without end.
#include "platform/graphics/EmfReader.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const EmfReadResult result = ReadEmf(std::span(reinterpret_cast<const std::byte*>(data), size));
    if (!result.drawing)
        return 0;
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    result.drawing->Draw(painter, QRectF(0, 0, 16, 16));
    return 0;
}
