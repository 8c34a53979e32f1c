#include "export/PngPixelForm.h"

namespace {

bool IsGrey(QRgb colour)
{
    return qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour);
}

// Grey pixels only: a Grey form, or a OneInk form whose ink, if any, is grey.
bool AllGrey(const PngPixelForm& form)
{
    return form.kind == PngPixelForm::Kind::Grey
        || (form.kind == PngPixelForm::Kind::OneInk && (!form.ink || IsGrey(*form.ink)));
}

constexpr int kPaletteSize = 256;

} // namespace

PngPixelForm FormOfPixels(const QImage& pixels)
{
    std::optional<QRgb> ink;
    bool oneInk = true;
    bool grey = true;
    QRgb previous = 0; // fully transparent, the commonest pixel
    const int width = pixels.width();
    const int height = pixels.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            if (p == previous || qAlpha(p) == 0)
                continue;
            previous = p;
            const QRgb colour = StraightPixel(p) & RGB_MASK;
            if (!ink)
                ink = colour;
            oneInk = oneInk && colour == *ink;
            grey = grey && IsGrey(colour);
            if (!oneInk && !grey)
                return {PngPixelForm::Kind::Colour, {}};
        }
    }
    if (oneInk)
        return {PngPixelForm::Kind::OneInk, ink};
    return {PngPixelForm::Kind::Grey, {}};
}

PngPixelForm Widest(const PngPixelForm& a, const PngPixelForm& b)
{
    if (a.kind == PngPixelForm::Kind::OneInk && b.kind == PngPixelForm::Kind::OneInk) {
        if (!a.ink)
            return b;
        if (!b.ink || *a.ink == *b.ink)
            return a;
    }
    if (AllGrey(a) && AllGrey(b))
        return {PngPixelForm::Kind::Grey, {}};
    return {PngPixelForm::Kind::Colour, {}};
}

PngLayout LayoutOf(PngPixelForm::Kind kind)
{
    switch (kind) {
    case PngPixelForm::Kind::OneInk:
        return {3, 1};
    case PngPixelForm::Kind::Grey:
        return {4, 2};
    case PngPixelForm::Kind::Colour:
        break;
    }
    return {6, 4};
}

void FormRow(const QRgb* premultiplied, int width, PngPixelForm::Kind kind, unsigned char* out)
{
    switch (kind) {
    case PngPixelForm::Kind::OneInk:
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<unsigned char>(qAlpha(premultiplied[x]));
        return;
    case PngPixelForm::Kind::Grey:
        for (int x = 0; x < width; ++x) {
            const QRgb p = StraightPixel(premultiplied[x]);
            *out++ = static_cast<unsigned char>(qRed(p));
            *out++ = static_cast<unsigned char>(qAlpha(p));
        }
        return;
    case PngPixelForm::Kind::Colour:
        for (int x = 0; x < width; ++x) {
            const QRgb p = StraightPixel(premultiplied[x]);
            *out++ = static_cast<unsigned char>(qRed(p));
            *out++ = static_cast<unsigned char>(qGreen(p));
            *out++ = static_cast<unsigned char>(qBlue(p));
            *out++ = static_cast<unsigned char>(qAlpha(p));
        }
        return;
    }
}

std::string PaletteChunkData(const PngPixelForm& form)
{
    const QRgb ink = form.ink.value_or(0);
    std::string data(3, '\0'); // index 0: the transparent pixel
    for (int i = 1; i < kPaletteSize; ++i) {
        data.push_back(static_cast<char>(qRed(ink)));
        data.push_back(static_cast<char>(qGreen(ink)));
        data.push_back(static_cast<char>(qBlue(ink)));
    }
    return data;
}

std::string TransparencyChunkData()
{
    std::string data;
    for (int alpha = 0; alpha < kPaletteSize; ++alpha)
        data.push_back(static_cast<char>(alpha));
    return data;
}
