#include "snakes/TCPU3.h"

#include "board/TMapa.h"
#include "snakes/Hriste.h"

namespace kolvar {

void TCPU3::OvladejSe()
{
    int nejlepsi = 0;
    std::uint8_t volba = Smer;
    for (std::uint8_t i = 0; i < 4; ++i) {
        if (!Volno(i)) continue;
        // Unlike TCPU1, the current direction has no bonus: every free one gets its random part.
        const int h = hriste_.Mapa.KolikMistaVeSmeru(X, Y, i) + NahodnyPridavek();
        if (h > nejlepsi) {
            nejlepsi = h;
            volba = i;
        }
    }
    Zatoc(volba);
}

} // namespace kolvar
