#include "snakes/THad.h"

#include "snakes/Hriste.h"

namespace kolvar {

// Placeholder until the snakes arrive: placement and movement are built with the snake issue.
THad::THad(Hriste& hriste, std::uint8_t paleta, std::uint8_t inteligence) : hriste_(hriste)
{
    Inteligence = inteligence;
    Barva = static_cast<std::uint8_t>(paleta * 11 + 8);
}

THad::~THad() = default;

void THad::VyberSmer() {}
void THad::Zatoc(std::uint8_t smer) { Smer = smer; }
void THad::PosunDopredu() {}
THad* THad::Krok() { return Dalsi.get(); }

} // namespace kolvar
