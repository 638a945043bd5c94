#include "snakes/THrac.h"

#include "snakes/Hriste.h"
#include "snakes/TKlavesnice.h"

namespace kolvar {

void THrac::OvladejSe()
{
    // One key per tick, whatever it is: a key that is not an arrow uses up the turn.
    switch (hriste_.Klavesnice.ReadKey()) {
    case 37: Zatoc(2); break; // left
    case 38: Zatoc(1); break; // up
    case 39: Zatoc(0); break; // right
    case 40: Zatoc(3); break; // down
    default: break;
    }
}

} // namespace kolvar
