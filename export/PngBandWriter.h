#pragma once
// Writes a PNG whose pixels are drawn band by band, each band drawn,
// inspected and compressed on its own thread, in the smallest pixel form
// that holds the whole picture without loss (see PngPixelForm.h).
#include "export/ExportProgress.h"
#include "platform/core/FileReplace.h"

#include <QImage>

#include <functional>

// Draws the band of rows from top into band, an image of the picture's width
// and the band's rows in QImage::Format_ARGB32_Premultiplied that still
// holds whatever an earlier band left in it. It runs on several threads at
// once, each with its own image, and it is asked for a band again when the
// band's own form is narrower than the picture's: it must draw the same
// pixels each time.
using PngBandDrawer = std::function<void(QImage& band, int top)>;

// The rows of a band of about 16 MiB of pixels (at least one row, at most
// height): the band size of the exports.
int PngBandRows(int width, int height);

// Writes the PNG of width by height pixels, drawn in bands of bandRows rows
// (the last band may be shorter), to file. Memory holds the bands being
// drawn and the compressed data of the others; the file is written after
// the last band. progress hears of the bands done, on the calling thread.
// Throws std::bad_alloc when a band's image does not fit in memory, what
// drawBand or progress throws, and CFileException from the file.
void WriteBandedPng(FileReplacement& file, int width, int height, int bandRows, const PngBandDrawer& drawBand,
                    const ExportProgress& progress = {});
