#pragma once
// How a PNG lays out the pixels of a picture: the smallest of three forms
// that holds every pixel without loss, and a row of pixels in that form.
// Pixels come premultiplied (QImage::Format_ARGB32_Premultiplied); the file
// holds them straight, a fully transparent pixel as 0, 0, 0, 0.
#include <QImage>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct PngPixelForm {
    enum class Kind {
        // Every pixel with any alpha has one colour, the ink: a palette of
        // that colour at each alpha the pixels have, in rising alpha, the
        // transparent pixel (if any) first. One byte a pixel.
        OneInk,
        // Every pixel is grey: grey and alpha, two bytes a pixel.
        Grey,
        // Colour and alpha, four bytes a pixel.
        Colour,
    };
    Kind kind = Kind::OneInk;
    // The ink of a OneInk form; none while no pixel has any alpha.
    std::optional<QRgb> ink;
    // The alphas of the pixels, for a OneInk form (another form may hold
    // only some of them).
    std::bitset<256> alphas;
};

// The palette index of each alpha in a OneInk form of the alphas given.
using PaletteIndexes = std::array<unsigned char, 256>;
PaletteIndexes PaletteIndexesOf(const std::bitset<256>& alphas);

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

// Whether rows formed in the form rows are also the rows of the form
// picture (a form that holds theirs): the same kind and, for a palette,
// the same index for each alpha they have. A OneInk row depends only on
// the pixels' alpha, not on the ink.
bool RowsFitForm(const PngPixelForm& rows, const PngPixelForm& picture);

// The header's colour type of a form, and its bytes a pixel.
struct PngLayout {
    std::uint8_t colourType;
    std::size_t bytesPerPixel;
};
PngLayout LayoutOf(PngPixelForm::Kind kind);

// The pixels of one row (width premultiplied pixels) in the form of kind:
// LayoutOf(kind).bytesPerPixel * width bytes at out; a OneInk row's bytes
// are the indexes of the pixels' alphas.
void FormRow(const QRgb* premultiplied, int width, PngPixelForm::Kind kind, const PaletteIndexes& indexes,
             unsigned char* out);

// The data of the palette and transparency chunks of a OneInk form: one
// entry for each of its alphas. The transparency data leaves out a last,
// opaque entry; none is needed when it is empty.
std::string PaletteChunkData(const PngPixelForm& form);
std::string TransparencyChunkData(const PngPixelForm& form);
