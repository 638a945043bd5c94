#include "snakes/TCPU1.h"

#include "board/TMapa.h"
#include "snakes/Hriste.h"

namespace kolvar {

void TCPU1::OvladejSe()
{
    // The fill is capped, so a big open area and a huge one weigh the same.
    constexpr int Limit = 200;
    int nejlepsi = 0;
    std::uint8_t volba = Smer;
    for (std::uint8_t i = 0; i < 4; ++i) {
        if (!Volno(i)) continue;
        int h = hriste_.Mapa.KolikMistaVProstoru(X, Y, i, Limit);
        if (i == Smer)
            h += 5; // keeping on costs no random detour
        else
            h += NahodnyPridavek();
        if (h > nejlepsi) {
            nejlepsi = h;
            volba = i;
        }
    }
    Zatoc(volba);
}

} // namespace kolvar
