/*
 * Keeps pressed keys first in, first out in slots 1 to Pocet, taking them only while Povoleno;
 * ReadKey hands back the oldest and shifts the rest down.
 */
#include "snakes/TKlavesnice.h"

namespace kolvar {

void TKlavesnice::AddKey(std::uint16_t klavesa)
{
    if (klavesa == Odchod) {
        if (Povoleno && Prijata) Prijata(klavesa);
        return;
    }
    if (!Povoleno || Pocet == 100) return;
    // Increment first: keys occupy slots 1 to Pocet, so the hundredth key lands in slot 100.
    ++Pocet;
    Klavesy[Pocet] = klavesa;
    if (Prijata) Prijata(klavesa);
}

std::uint16_t TKlavesnice::ReadKey()
{
    if (Pocet == 0) return 0;
    const std::uint16_t vysledek = Klavesy[1];
    --Pocet;
    for (int i = 1; i <= Pocet; ++i) Klavesy[i] = Klavesy[i + 1];
    return vysledek;
}

void TKlavesnice::SetPovoleno(bool hodnota)
{
    // Switching on throws away what was pressed while play was stopped.
    if (hodnota && Pocet > 0) {
        Pocet = 0;
        if (Vyprazdnena) Vyprazdnena();
    }
    Povoleno = hodnota;
}

} // namespace kolvar
