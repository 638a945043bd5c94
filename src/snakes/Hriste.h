// What a snake needs of the rest of the game, handed to it by reference.
#pragma once

#include <functional>

namespace kolvar {

class TMapa;
class TUdaje;
class TKlavesnice;
class Nahoda;

struct Hriste {
    TMapa& Mapa;
    TUdaje& Udaje;
    TKlavesnice& Klavesnice;
    Nahoda& Random;
    // Plays the ring sound if the Zvuky item is checked.
    std::function<void()> ZvukKolecka;
};

} // namespace kolvar
