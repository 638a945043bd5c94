#include "board/TMapa.h"

#include "base/Okno.h"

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
    if (!MaDlazdici(v)) return; // only a map being loaded holds such a value; it has no tile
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

void TMapa::Duplikuj() { Kopie = Pole; }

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
    Duplikuj();
    return Vypln(x + Smery[smer].dx, y + Smery[smer].dy, limit);
}

// Depth first from (cx, cy), trying right, left, down, up, as a recursion would. Its own stack
// keeps the count in a register instead of in the object at every nested call. A cell is tested
// when it is taken from the stack, so the cells visited and their order are those of the recursion.
// Cells are kept by their index: up and down are -1 and +1, left and right one column of 38 away.
int TMapa::Vypln(int cx, int cy, int limit)
{
    if (!Uvnitr(cx, cy)) return 0;
    int pocet = 0;
    int vrchol = 0;
    zasobnik_[vrchol++] = static_cast<std::uint16_t>(Index(cx, cy));
    while (vrchol > 0) {
        const int i = zasobnik_[--vrchol];
        if (!Pruchozi[Kopie[i]]) continue;
        if (pocet >= limit) break; // from here on every call of the recursion returns at once
        ++pocet;
        Kopie[i] = 1; // visited: a wall in the copy, never counted again
        const int x = i / VYSKA;
        const int y = i % VYSKA;
        // Only a passable border cell (a broken border) has neighbours outside the grid.
        if (y > 0) zasobnik_[vrchol++] = static_cast<std::uint16_t>(i - 1);
        if (y < VYSKA - 1) zasobnik_[vrchol++] = static_cast<std::uint16_t>(i + 1);
        if (x > 0) zasobnik_[vrchol++] = static_cast<std::uint16_t>(i - VYSKA);
        if (x < SIRKA - 1) zasobnik_[vrchol++] = static_cast<std::uint16_t>(i + VYSKA);
    }
    return pocet;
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
