// Checks a tile on a picture of the board: crisp at any zoom, every pixel a block of one colour.
#pragma once

#include "board/Obrazky.h"

#include <QImage>
#include <QPoint>
#include <QString>

namespace kolvar::test {

// Every pixel of tile v shown as a zoom x zoom block of one colour at cell (x, y) of a board
// whose top left corner lies at roh of the picture; empty when it is, else what differs.
inline QString OverDlazdici(const QImage& obraz, QPoint roh, int zoom, int x, int y, int v)
{
    for (int py = 0; py < 10; ++py)
        for (int px = 0; px < 10; ++px)
            for (int dy = 0; dy < zoom; ++dy)
                for (int dx = 0; dx < zoom; ++dx) {
                    const QPoint p =
                        roh + QPoint(zoom * (10 * x + px) + dx, zoom * (10 * y + py) + dy);
                    if ((obraz.pixel(p) & 0xFFFFFF) != Obrazky()[v].Pixel(px, py))
                        return QString("tile %1 at (%2,%3): pixel %4,%5 block %6,%7")
                            .arg(v)
                            .arg(x)
                            .arg(y)
                            .arg(px)
                            .arg(py)
                            .arg(dx)
                            .arg(dy);
                }
    return {};
}

} // namespace kolvar::test
