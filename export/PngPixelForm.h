#pragma once
// How a PNG lays out the pixels of a picture: the smallest of three forms
// that holds every pixel without loss, and a row of pixels in that form.
// Pixels come premultiplied (QImage::Format_ARGB32_Premultiplied); the file
// holds them straight, a fully transparent pixel as 0, 0, 0, 0.
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct PngPixelForm {
    enum class Kind {
        // Every pixel with any alpha has one colour, the ink: a palette of
        // that colour at each alpha, the transparent pixel at index 0, so
        // a pixel's index is its alpha. One byte a pixel.
        OneInk,
        // Every pixel is grey: grey and alpha, two bytes a pixel.
        Grey,
        // Colour and alpha, four bytes a pixel.
        Colour,
    };
    Kind kind = Kind::OneInk;
    // The ink of a OneInk form; none while no pixel has any alpha.
    std::optional<QRgb> ink;
};

// The pixel as the file holds it: straight colour, 0 when fully transparent.
inline QRgb StraightPixel(QRgb premultiplied)
{
    const unsigned a = qAlpha(premultiplied);
    if (a == 0)
        return 0;
    if (a == 255)
        return premultiplied;
    const auto straight = [a](unsigned channel) { return static_cast<int>((channel * 255u + a / 2) / a); };
    return qRgba(straight(qRed(premultiplied)), straight(qGreen(premultiplied)), straight(qBlue(premultiplied)),
                 static_cast<int>(a));
}

// The smallest form that holds every pixel of pixels.
PngPixelForm FormOfPixels(const QImage& pixels);

// The smallest form that holds the pixels of both.
PngPixelForm Widest(const PngPixelForm& a, const PngPixelForm& b);

// The header's colour type of a form, and its bytes a pixel.
struct PngLayout {
    std::uint8_t colourType;
    std::size_t bytesPerPixel;
};
PngLayout LayoutOf(PngPixelForm::Kind kind);

// The pixels of one row (width premultiplied pixels) in the form of kind:
// LayoutOf(kind).bytesPerPixel * width bytes at out. A OneInk row depends
// only on the pixels' alpha, not on the ink.
void FormRow(const QRgb* premultiplied, int width, PngPixelForm::Kind kind, unsigned char* out);

// The data of the palette and transparency chunks of a OneInk form.
std::string PaletteChunkData(const PngPixelForm& form);
std::string TransparencyChunkData();
