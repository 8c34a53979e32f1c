#pragma once
// Ink as a grid of covered cells, for overlap and distance measures.
#include <QPainterPath>
#include <QRectF>

#include <vector>

class InkGrid {
public:
    // `area` (design units) cut into square cells of `cell` units.
    InkGrid(const QRectF& area, double cell);

    // Covers the cells whose centre lies inside `path` (design units).
    void Fill(const QPainterPath& path);

    int Count() const;
    // Cells covered in both; `other` is moved by (dx, dy) cells. Same size only.
    int CountBoth(const InkGrid& other, int dx = 0, int dy = 0) const;
    // The cell distance (3-4 chamfer / 3) from each cell to the nearest covered cell.
    std::vector<int> Distances() const;
    // The smallest of `distances` over this grid's covered cells; -1 when none is covered.
    int NearestAmong(const std::vector<int>& distances) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool At(int x, int y) const { return m_cells[static_cast<std::size_t>(y * m_width + x)] != 0; }

private:
    QRectF m_area;
    double m_cell;
    int m_width;
    int m_height;
    std::vector<unsigned char> m_cells;
};
