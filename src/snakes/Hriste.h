// What a snake needs of the rest of the game, handed to it by reference.
#pragma once

#include "board/Bunky.h"

#include <array>
#include <functional>

namespace kolvar {

class TMapa;
class TUdaje;
class TKlavesnice;
class Nahoda;
class THad;

struct Hriste {
    TMapa& Mapa;
    TUdaje& Udaje;
    TKlavesnice& Klavesnice;
    Nahoda& Random;
    // Plays the ring sound if the Zvuky item is checked.
    std::function<void()> ZvukKolecka;
    // The players' snakes of the level in play, by player; none for a player not in it.
    std::array<THad*, MAX_HRACU> Hraci{};
};

} // namespace kolvar
