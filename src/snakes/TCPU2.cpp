#include "snakes/TCPU2.h"

namespace kolvar {

void TCPU2::OvladejSe()
{
    if (Volno(Smer)) return;
    // The last free direction in order wins: down before left before up before right.
    std::uint8_t volba = Smer;
    for (std::uint8_t i = 0; i < 4; ++i)
        if (Volno(i)) volba = i;
    Zatoc(volba);
}

} // namespace kolvar
