/*
 * Chooses the smallest PNG pixel form for premultiplied pixels, then writes rows and palette data
 * in it. FormOfPixels scans one image, Widest merges forms into the picture's, and RowsFitForm
 * tells whether rows formed earlier still match. PaletteIndexesOf is the shared alpha-to-slot
 * rule, so rows and palette must come from the same alphas.
 */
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

} // namespace

PngPixelForm FormOfPixels(const QImage& pixels)
{
    std::optional<QRgb> ink;
    std::bitset<256> alphas;
    bool oneInk = true;
    bool grey = true;
    const int width = pixels.width();
    const int height = pixels.height();
    // An empty image yields OneInk with no ink and no alphas, which Widest absorbs into any other
    // form.
    if (width == 0 || height == 0)
        return {};
    // Unlike the first pixel, so that it is taken; a pixel equal to the one
    // before it adds nothing.
    QRgb previous = ~*reinterpret_cast<const QRgb*>(pixels.constScanLine(0));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = row[x];
            if (p == previous)
                continue;
            previous = p;
            // Alpha is recorded before the transparent skip, so alpha 0 gets a palette entry
            // whenever a pixel is fully transparent.
            alphas.set(qAlpha(p));
            if (qAlpha(p) == 0)
                continue;
            // Colour is compared straight and without alpha, so one ink at many alphas stays one
            // ink: premultiplied alpha 128, channel 64 becomes (64*255+64)/128 = 128.
            const QRgb colour = StraightPixel(p) & RGB_MASK;
            if (!ink)
                ink = colour;
            oneInk = oneInk && colour == *ink;
            grey = grey && IsGrey(colour);
            // Neither narrower form can hold any more, so scanning the rest cannot change the
            // result.
            if (!oneInk && !grey)
                return {PngPixelForm::Kind::Colour, {}, {}};
        }
    }
    if (oneInk)
        return {PngPixelForm::Kind::OneInk, ink, alphas};
    return {PngPixelForm::Kind::Grey, {}, {}};
}

PngPixelForm Widest(const PngPixelForm& a, const PngPixelForm& b)
{
    const std::bitset<256> alphas = a.alphas | b.alphas;
    if (a.kind == PngPixelForm::Kind::OneInk && b.kind == PngPixelForm::Kind::OneInk) {
        // A side without ink has only transparent pixels, so it takes the other's ink.
        if (!a.ink || !b.ink || *a.ink == *b.ink)
            return {PngPixelForm::Kind::OneInk, a.ink ? a.ink : b.ink, alphas};
    }
    // Two different inks: black and white still fit Grey, black and red need Colour.
    if (AllGrey(a) && AllGrey(b))
        return {PngPixelForm::Kind::Grey, {}, {}};
    return {PngPixelForm::Kind::Colour, {}, {}};
}

PaletteIndexes PaletteIndexesOf(const std::bitset<256>& alphas)
{
    PaletteIndexes indexes{};
    // Alphas {0, 128, 255} give indexes 0, 1 and 2; absent alphas keep 0.
    unsigned char next = 0;
    for (std::size_t alpha = 0; alpha < alphas.size(); ++alpha)
        if (alphas[alpha])
            indexes[alpha] = next++;
    return indexes;
}

bool RowsFitForm(const PngPixelForm& rows, const PngPixelForm& picture)
{
    if (rows.kind != picture.kind)
        return false;
    if (rows.kind != PngPixelForm::Kind::OneInk)
        return true;
    const PaletteIndexes theirs = PaletteIndexesOf(rows.alphas);
    const PaletteIndexes pictures = PaletteIndexesOf(picture.alphas);
    // Extra picture alphas shift indexes: rows {0, 255} give 255 index 1, picture {0, 128, 255}
    // gives it 2, so those rows do not fit.
    for (std::size_t alpha = 0; alpha < rows.alphas.size(); ++alpha)
        if (rows.alphas[alpha] && (!picture.alphas[alpha] || theirs[alpha] != pictures[alpha]))
            return false;
    return true;
}

PngLayout LayoutOf(PngPixelForm::Kind kind)
{
    // PNG colour types 3, 4 and 6: indexed, grey with alpha, RGBA.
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

void FormRow(const QRgb* premultiplied, int width, PngPixelForm::Kind kind, const PaletteIndexes& indexes,
             unsigned char* out)
{
    switch (kind) {
    case PngPixelForm::Kind::OneInk:
        // Only alpha picks the slot; every visible pixel has the ink.
        for (int x = 0; x < width; ++x)
            out[x] = indexes[qAlpha(premultiplied[x])];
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
    std::string data;
    for (std::size_t alpha = 0; alpha < form.alphas.size(); ++alpha) {
        if (!form.alphas[alpha])
            continue;
        const QRgb entry = alpha == 0 ? 0 : ink; // the transparent pixel is 0, 0, 0, 0
        data.push_back(static_cast<char>(qRed(entry)));
        data.push_back(static_cast<char>(qGreen(entry)));
        data.push_back(static_cast<char>(qBlue(entry)));
    }
    return data;
}

std::string TransparencyChunkData(const PngPixelForm& form)
{
    std::string data;
    // Alpha 255 can only be last, and PNG reads entries past this data as opaque.
    for (std::size_t alpha = 0; alpha < form.alphas.size() - 1; ++alpha)
        if (form.alphas[alpha])
            data.push_back(static_cast<char>(alpha));
    return data;
}
