#include "snakes/THrac.h"

#include "board/Bunky.h"
#include "snakes/Hriste.h"
#include "snakes/TKlavesnice.h"

namespace kolvar {

THrac::THrac(Hriste& hriste, std::uint8_t paleta, std::uint8_t inteligence)
    : THad(hriste, paleta, inteligence), klavesnice_(hriste.Klavesnice)
{
    CisloHrace = 0;
}

THrac::THrac(Hriste& hriste, int cisloHrace, std::uint8_t inteligence, TKlavesnice& klavesnice)
    : THad(hriste, PaletaHrace.at(cisloHrace), inteligence), klavesnice_(klavesnice)
{
    CisloHrace = cisloHrace;
}

THrac::THrac(Hriste& hriste, const StavHada& stav, TKlavesnice& klavesnice)
    : THad(hriste, stav), klavesnice_(klavesnice)
{
}

void THrac::OvladejSe()
{
    // One key per tick, whatever it is: a key that is not an arrow uses up the turn.
    switch (klavesnice_.ReadKey()) {
    case 37: Zatoc(2); break; // left
    case 38: Zatoc(1); break; // up
    case 39: Zatoc(0); break; // right
    case 40: Zatoc(3); break; // down
    default: break;
    }
}

} // namespace kolvar
