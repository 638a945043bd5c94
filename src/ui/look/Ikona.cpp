#include "ui/look/Ikona.h"

#include <array>
#include <string_view>

namespace kolvar {

namespace {

// The pixel grid, one character per pixel: '.' transparent, '#' black body, '8' grey bevel
// along its upper edge, '7' the silver dot that marks pin 1, 'Y' yellow pins, 'O' their olive
// shade.
constexpr std::array<std::string_view, VELIKOST_IKONY> Mrizka{
    "................................", "...........Y....................",
    "......88..YYO...................", ".....8##8YYO....................",
    "....8####8O...Y.................", "...8######8..YYO................",
    "..8########8YYO.................", "..######77##8O...Y..............",
    "...#####77###8..YYO.............", "...Y##########8YYO..............",
    "..YYO##########8O...Y...........", ".YYO..##########8..YYO..........",
    "..O...Y##########8YYO...........", ".....YYO##########8O...Y........",
    "....YYO..##########8..YYO.......", ".....O...Y##########8YYO........",
    "........YYO##########8O...Y.....", ".......YYO..##########8..YYO....",
    "........O...Y##########8YYO.....", "...........YYO##########8O...Y..",
    "..........YYO..##########8..YYO.", "...........O...Y##########8YYO..",
    "..............YYO##########8O...", ".............YYO..##########8...",
    "..............O...Y##########8..", ".................YYO##########..",
    "................YYO..########...", ".................O...Y######....",
    "....................YYO####.....", "...................YYO..##......",
    "....................O...........", "................................",
};

// Each grid character with its colour, all from the classic 16-colour palette.
QRgb Barva(char znak)
{
    switch (znak) {
    case '#': return qRgb(0x00, 0x00, 0x00);
    case '8': return qRgb(0x80, 0x80, 0x80);
    case '7': return qRgb(0xC0, 0xC0, 0xC0);
    case 'Y': return qRgb(0xFF, 0xFF, 0x00);
    case 'O': return qRgb(0x80, 0x80, 0x00);
    default: return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage IkonaObrazek() { return IkonaObrazek(1); }

QImage IkonaObrazek(int nasobek)
{
    // Every grid pixel written as a block straight away: the toolkit's scaling of the small
    // image starts its pool threads at start-up and costs more than the whole icon.
    const int strana = VELIKOST_IKONY * nasobek;
    QImage obraz(strana, strana, QImage::Format_ARGB32);
    for (int y = 0; y < strana; ++y) {
        auto* radek = reinterpret_cast<QRgb*>(obraz.scanLine(y));
        const std::string_view znaky = Mrizka[y / nasobek];
        for (int x = 0; x < strana; ++x) radek[x] = Barva(znaky[x / nasobek]);
    }
    return obraz;
}

QIcon Ikona()
{
    QIcon ikona;
    // 32 and 64 pixels only: X11 takes every size of the window icon as one property, converted
    // and sent twice while the window is made (the 128-pixel copy was three quarters of it, about
    // 1 ms), and the large sizes a desktop shows come from the icon theme.
    for (int nasobek : {1, 2}) ikona.addPixmap(QPixmap::fromImage(IkonaObrazek(nasobek)));
    return ikona;
}

} // namespace kolvar
