// Finds the board's tiles in a screenshot: prints how many cells of a 10 x 10 grid, each pixel
// drawn zoom times larger, hold one of the wall tiles exactly, and the size of the box around them.
//
//   najdi_dlazdice SNIMEK.png ZOOM   ->  "dlazdic N sirka W vyska H"
#include "board/Obrazky.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>

using namespace kolvar;

namespace {

// Whether the cell at (x0, y0) shows tile v, each of its pixels a zoom x zoom square.
bool Je(const QImage& obraz, int x0, int y0, int zoom, int v)
{
    const Dlazdice& d = Obrazky()[v];
    for (int y = 0; y < VELIKOST_DLAZDICE * zoom; ++y)
        for (int x = 0; x < VELIKOST_DLAZDICE * zoom; ++x)
            if ((obraz.pixel(x0 + x, y0 + y) & 0xFFFFFF) != d.Pixel(x / zoom, y / zoom))
                return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const QImage obraz = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
    const int zoom = std::atoi(argv[2]);
    if (obraz.isNull() || zoom < 1) return 2;
    const int krok = VELIKOST_DLAZDICE * zoom;
    // The grid may start at any pixel: the best of its offsets counts.
    int nejvic = 0, sirka = 0, vyska = 0;
    for (int oy = 0; oy < krok; ++oy)
        for (int ox = 0; ox < krok; ++ox) {
            int pocet = 0, x1 = obraz.width(), y1 = obraz.height(), x2 = 0, y2 = 0;
            for (int y = oy; y + krok <= obraz.height(); y += krok)
                for (int x = ox; x + krok <= obraz.width(); x += krok)
                    // The wall colours 1-7 the attract mode scatters; black would match any
                    // dark background.
                    for (int v = 1; v <= 7; ++v)
                        if (Je(obraz, x, y, zoom, v)) {
                            ++pocet;
                            x1 = std::min(x1, x);
                            y1 = std::min(y1, y);
                            x2 = std::max(x2, x + krok);
                            y2 = std::max(y2, y + krok);
                            break;
                        }
            if (pocet > nejvic) {
                nejvic = pocet;
                sirka = x2 - x1;
                vyska = y2 - y1;
            }
        }
    std::printf("dlazdic %d sirka %d vyska %d\n", nejvic, sirka, vyska);
    return 0;
}
