/*
 * Picks the words whose ink overlaps the font's least and paints them to one PNG image for
 * inspection. WorstWords sorts pointers to the results by overlap, lowest first, and keeps the
 * first `count`. WriteWorstWordsSheet lays those words out in a grid of labelled cells and fills
 * each word's two outlines translucently over each other. The pointers refer into `all`, so `all`
 * must outlive the drawing.
 */
#include "WorstWordsSheet.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace {

std::vector<const WordResult*> WorstWords(const std::vector<WordResult>& all, std::size_t count)
{
    std::vector<const WordResult*> worst;
    for (const WordResult& r : all)
        worst.push_back(&r);
    // Ascending overlap puts the poorest matches first. std::sort is not stable, so words with
    // equal overlap may come out in any order.
    std::sort(worst.begin(), worst.end(), [](auto a, auto b) { return a->overlap < b->overlap; });
    if (worst.size() > count)
        worst.resize(count);
    return worst;
}

} // namespace

void WriteWorstWordsSheet(const std::vector<WordResult>& all, const std::string& path)
{
    const std::vector<const WordResult*> worst = WorstWords(all, 24);
    constexpr int kCellW = 360, kCellH = 200, kColumns = 4;
    // Ceiling division. For example, 24 words make 6 rows and 5 words make (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(worst.size()) + kColumns - 1) / kColumns;
    // With no words, rows is 0, and the max keeps the image one cell row tall (1440 by 200 pixels)
    // rather than zero pixels high.
    QImage image(kCellW * kColumns, kCellH * std::max(rows, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < worst.size(); ++k) {
        const WordResult& r = *worst[k];
        // Cells fill left to right and then downward. For example, k = 5 lands in column 1 of row
        // 1, at (360, 200).
        const QRectF cell((k % kColumns) * kCellW, (k / kColumns) * kCellH, kCellW, kCellH);
        painter.setPen(QColor(200, 200, 200));
        // The -1 keeps the right and bottom border lines inside this cell instead of on the next
        // one.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        // The label gives the overlap to two decimals and the worst dot distance to whole units.
        painter.drawText(cell.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop,
                         QString("line %1 word %2  IoU %3  dot %4  %5")
                             .arg(r.line).arg(r.word).arg(r.overlap, 0, 'f', 2).arg(WorstDot(r), 0, 'f', 0)
                             .arg(QString::fromStdU16String(r.text)));
        // The united box of both outlines gives them one shared transform, so they stay aligned as
        // they were measured.
        const QRectF box = r.ours.boundingRect().united(r.font.boundingRect());
        const QRectF room = cell.adjusted(8, 22, -8, -8);
        // The smaller of the two ratios fits the box inside the room below the label without
        // distorting it.
        const double scale = std::min(room.width() / box.width(), room.height() / box.height());
        painter.save();
        // Read bottom up: the box centre moves to the origin, is scaled, and then moves to the
        // room's centre.
        painter.translate(room.center());
        painter.scale(scale, scale);
        painter.translate(-box.center());
        painter.fillPath(r.font, QColor(0, 90, 255, 110));
        painter.fillPath(r.ours, QColor(230, 30, 30, 110));
        painter.restore();
    }
    // The painter must release the image before it is saved.
    painter.end();
    if (!image.save(QString::fromStdString(path)))
        throw std::runtime_error("cannot write " + path);
}
