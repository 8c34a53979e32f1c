#pragma once
// A device context: what a view draws on.
#include <QPainter>

class CDC {
public:
    explicit CDC(QPainter& painter) : m_painter(painter) {}
    QPainter& Painter() { return m_painter; }

private:
    QPainter& m_painter;
};
