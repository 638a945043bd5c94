#include "board/TMapa.h"

#include "game/Okno.h"

namespace kolvar {

TMapa::TMapa(Okno& okno) : okno_(okno) {}

void TMapa::Nastav(int x, int y, std::uint8_t hodnota)
{
    auto& bunka = Pole[Index(x, y)];
    if (bunka == hodnota) return;
    bunka = hodnota;
    Kresli(x, y);
}

void TMapa::Kresli(int x, int y)
{
    const std::uint8_t v = Data(x, y);
    if (v >= POCET_DLAZDIC) return; // only a map being loaded holds such a value; it has no tile
    okno_.drawTile(v, VELIKOST_DLAZDICE * x, VELIKOST_DLAZDICE * y);
}

void TMapa::Vycisti(std::uint8_t hodnota)
{
    for (int y = 0; y < VYSKA; ++y)
        for (int x = 0; x < SIRKA; ++x) Nastav(x, y, hodnota);
}

void TMapa::VytvorOkraj(std::uint8_t hodnota)
{
    for (int x = 0; x < SIRKA; ++x) {
        Nastav(x, 0, hodnota);
        Nastav(x, VYSKA - 1, hodnota);
    }
    for (int y = 0; y < VYSKA; ++y) {
        Nastav(0, y, hodnota);
        Nastav(SIRKA - 1, y, hodnota);
    }
}

void TMapa::Duplikuj()
{
    Kopie = Pole;
}

// Outside the grid counts as wall. The border keeps every query inside; this only guards a board
// whose border was broken.
static bool Uvnitr(int x, int y) { return x >= 0 && x < SIRKA && y >= 0 && y < VYSKA; }

std::uint8_t TMapa::DataVeSmeru(int x, int y, int smer) const
{
    x += Smery[smer].dx;
    y += Smery[smer].dy;
    return Uvnitr(x, y) ? Data(x, y) : BarvaOkraje;
}

int TMapa::KolikMistaVProstoru(int x, int y, int smer, int limit)
{
    pocet_ = 0;
    limit_ = limit;
    Duplikuj();
    Vypln(x + Smery[smer].dx, y + Smery[smer].dy);
    return pocet_;
}

void TMapa::Vypln(int cx, int cy)
{
    if (!Uvnitr(cx, cy) || !Pruchozi[DataKopie(cx, cy)]) return;
    if (pocet_ >= limit_) return;
    ++pocet_;
    NastavKopii(cx, cy, 1); // visited: a wall in the copy, never counted again
    Vypln(cx + 1, cy);
    Vypln(cx - 1, cy);
    Vypln(cx, cy + 1);
    Vypln(cx, cy - 1);
}

int TMapa::KolikMistaVeSmeru(int x, int y, int smer) const
{
    int n = -1;
    do {
        x += Smery[smer].dx;
        y += Smery[smer].dy;
        ++n;
    } while (Uvnitr(x, y) && Pruchozi[Data(x, y)]);
    return n;
}

} // namespace kolvar
