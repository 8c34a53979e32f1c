/*
 * Rasterises paths onto a grid of square cells laid over a fixed area, then counts covered cells,
 * counts the cells two grids share under a shift, and finds chamfer distances to covered cells.
 * Two grids given to CountBoth or NearestAmong must have the same width and height, because each
 * indexes the other's cells with its own width.
 */
#include "InkGrid.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Rounds the cell counts up, with at least one cell each way. An area 100 units wide with 12-unit
// cells gives 9 columns, covering 108 units. An empty area gives a 1×1 grid.
InkGrid::InkGrid(const QRectF& area, double cell)
    : m_area(area), m_cell(cell), m_width(std::max(1, static_cast<int>(std::ceil(area.width() / cell)))),
      m_height(std::max(1, static_cast<int>(std::ceil(area.height() / cell)))),
      m_cells(static_cast<std::size_t>(m_width * m_height), 0)
{
}

void InkGrid::Fill(const QPainterPath& path)
{
    // One pixel per cell; the painter below scales design units down to cells.
    QImage image(m_width, m_height, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter painter(&image);
        // Without antialiasing, a pixel is inked only when the path covers its centre.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(1.0 / m_cell, 1.0 / m_cell);
        // Set after the scale, so it moves in design units and brings the area's top-left corner
        // to pixel (0, 0).
        painter.translate(-m_area.topLeft());
        painter.fillPath(path, Qt::white);
    }
    for (int y = 0; y < m_height; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < m_width; ++x)
            if (row[x] != 0)
                m_cells[static_cast<std::size_t>(y * m_width + x)] = 1;
    }
}

int InkGrid::Count() const
{
    return static_cast<int>(std::count(m_cells.begin(), m_cells.end(), 1));
}

// Compares cell (x, y) here with cell (x − dx, y − dy) of `other`. The loop bounds keep both rows
// and columns inside the grids: with dy = 2, rows 2 onwards are compared with rows 0 onwards of
// `other`.
int InkGrid::CountBoth(const InkGrid& other, int dx, int dy) const
{
    int both = 0;
    for (int y = std::max(0, dy); y < std::min(m_height, m_height + dy); ++y) {
        const unsigned char* a = &m_cells[static_cast<std::size_t>(y * m_width)];
        const unsigned char* b = &other.m_cells[static_cast<std::size_t>((y - dy) * m_width)];
        for (int x = std::max(0, dx); x < std::min(m_width, m_width + dx); ++x)
            both += a[x] & b[x - dx];
    }
    return both;
}

// Two-pass 3-4 chamfer transform. The forward pass takes the left and upper neighbours, the
// backward pass the right and lower ones, with a straight step costing 3 and a diagonal step
// costing 4. kFar is large enough that adding 4 cannot overflow.
std::vector<int> InkGrid::Distances() const
{
    constexpr int kFar = 1 << 28;
    std::vector<int> d(m_cells.size());
    for (std::size_t k = 0; k < d.size(); ++k)
        d[k] = m_cells[k] ? 0 : kFar;
    const auto at = [&](int x, int y) -> int& { return d[static_cast<std::size_t>(y * m_width + x)]; };
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            int& v = at(x, y);
            if (x > 0) v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) v = std::min(v, at(x, y - 1) + 3);
            if (x > 0 && y > 0) v = std::min(v, at(x - 1, y - 1) + 4);
            if (x + 1 < m_width && y > 0) v = std::min(v, at(x + 1, y - 1) + 4);
        }
    for (int y = m_height - 1; y >= 0; --y)
        for (int x = m_width - 1; x >= 0; --x) {
            int& v = at(x, y);
            if (x + 1 < m_width) v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < m_height) v = std::min(v, at(x, y + 1) + 3);
            if (x + 1 < m_width && y + 1 < m_height) v = std::min(v, at(x + 1, y + 1) + 4);
            if (x > 0 && y + 1 < m_height) v = std::min(v, at(x - 1, y + 1) + 4);
        }
    for (int& v : d)
        v = v >= kFar ? kFar : (v + 1) / 3;
    return d;
}

// `distances` must come from a grid of the same size. The result is 0 when the two grids share a
// covered cell.
int InkGrid::NearestAmong(const std::vector<int>& distances) const
{
    int nearest = -1;
    for (std::size_t k = 0; k < m_cells.size(); ++k)
        if (m_cells[k] && (nearest < 0 || distances[k] < nearest))
            nearest = distances[k];
    return nearest;
}
