// mapc: turns a map's text source into a map file with the game's own TMapa::Save, and can draw
// a preview of it with the game's own tiles.
//
//   mapc SOURCE OUTPUT.MAP [PREVIEW.ppm]
//
// The source: lines starting with '#' are comments; the first other line is "DALSI: name" (the
// next map's file name, empty for none); then 38 lines of 62 cells, '.' empty and '1'-'7' the wall
// colours, the border all '1'.
#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "base/TicheOkno.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using namespace kolvar;

struct Zdroj {
    std::string dalsi;
    std::vector<std::string> radky;
};

bool Okraj(int x, int y) { return x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1; }

// Reads and checks a source; an empty error text means it is sound.
std::string Precti(const std::string& cesta, Zdroj& zdroj)
{
    std::ifstream f(cesta);
    if (!f) return "cannot open " + cesta;
    std::string radek;
    bool hlavicka = false;
    int cislo = 0;
    while (std::getline(f, radek)) {
        ++cislo;
        if (!radek.empty() && radek.back() == '\r') radek.pop_back();
        if (!hlavicka) {
            if (radek.empty() || radek[0] == '#') continue;
            if (radek.rfind("DALSI:", 0) != 0)
                return "line " + std::to_string(cislo) + ": expected DALSI:";
            const auto zacatek = radek.find_first_not_of(' ', 6);
            zdroj.dalsi = zacatek == std::string::npos ? "" : radek.substr(zacatek);
            if (zdroj.dalsi.find('/') != std::string::npos || zdroj.dalsi.size() > 255)
                return "the next map must be a bare file name";
            hlavicka = true;
            continue;
        }
        if (radek.empty() && zdroj.radky.size() == VYSKA) continue;
        const int y = static_cast<int>(zdroj.radky.size());
        if (y == VYSKA) return "line " + std::to_string(cislo) + ": more than 38 rows";
        if (radek.size() != SIRKA) return "line " + std::to_string(cislo) + ": a row has 62 cells";
        for (int x = 0; x < SIRKA; ++x) {
            const char c = radek[x];
            if (c != '.' && (c < '1' || c > '7'))
                return "line " + std::to_string(cislo) + ": cell '" + c + "' is not '.' or '1'-'7'";
            if (Okraj(x, y) && c != '1')
                return "line " + std::to_string(cislo) + ": the border is '1'";
        }
        zdroj.radky.push_back(radek);
    }
    if (!hlavicka) return "no DALSI: line";
    if (zdroj.radky.size() != VYSKA) return "a map has 38 rows";
    return {};
}

bool UlozNahled(const TMapa& mapa, const std::string& cesta)
{
    std::ofstream f(cesta, std::ios::binary);
    const int w = SIRKA * VELIKOST_DLAZDICE, h = VYSKA * VELIKOST_DLAZDICE;
    f << "P6\n" << w << " " << h << "\n255\n";
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int d = VELIKOST_DLAZDICE;
            const std::uint32_t c = Obrazky()[mapa.Data(px / d, py / d)].Pixel(px % d, py % d);
            const char rgb[3] = {static_cast<char>(c >> 16), static_cast<char>(c >> 8),
                                 static_cast<char>(c)};
            f.write(rgb, 3);
        }
    return static_cast<bool>(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: mapc SOURCE OUTPUT.MAP [PREVIEW.ppm]\n";
        return 2;
    }
    Zdroj zdroj;
    if (const auto chyba = Precti(argv[1], zdroj); !chyba.empty()) {
        std::cerr << argv[1] << ": " << chyba << "\n";
        return 1;
    }
    TicheOkno okno;
    TMapa mapa(okno);
    for (int y = 0; y < VYSKA; ++y)
        for (int x = 0; x < SIRKA; ++x) {
            const char c = zdroj.radky[y][x];
            mapa.Nastav(x, y, static_cast<std::uint8_t>(c == '.' ? 0 : c - '0'));
        }
    mapa.DalsiMapa = zdroj.dalsi;
    mapa.Save(argv[2]);

    // What the game will read must be what the source says.
    TMapa zpet(okno);
    if (okno.chyby.empty()) zpet.Load(argv[2]);
    if (okno.chyby.empty() && (zpet.Pole != mapa.Pole || zpet.DalsiMapa != mapa.DalsiMapa))
        okno.chyby.push_back("the saved map does not load back the same");
    for (const auto& chyba : okno.chyby) std::cerr << argv[2] << ": " << chyba << "\n";
    if (!okno.chyby.empty()) return 1;

    if (argc == 4 && !UlozNahled(mapa, argv[3])) {
        std::cerr << argv[3] << ": cannot write the preview\n";
        return 1;
    }
    return 0;
}
