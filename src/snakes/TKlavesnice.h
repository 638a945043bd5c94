// First-in, first-out queue of pressed keys between the window and the player's snake.
#pragma once

#include <array>
#include <cstdint>

namespace kolvar {

class TKlavesnice {
public:
    std::array<std::uint16_t, 101> Klavesy{}; // indexed 1-100, oldest at 1
    std::uint8_t Pocet = 0;
    bool Povoleno = false;

    void AddKey(std::uint16_t klavesa);
    std::uint16_t ReadKey();
    void SetPovoleno(bool hodnota);
};

} // namespace kolvar
