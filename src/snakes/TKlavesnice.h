// First-in, first-out queue of pressed keys between the window and the player's snake.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace kolvar {

class TKlavesnice {
public:
    // Not a key but the player leaving a game of several (over the network): it is never queued,
    // only told to Prijata, so that it reaches the game whatever the queue holds.
    static constexpr std::uint16_t Odchod = 0xFFFF;

    std::array<std::uint16_t, 101> Klavesy{}; // indexed 1-100, oldest at 1
    std::uint8_t Pocet = 0;
    bool Povoleno = false;
    // Told every key the queue takes, and when it throws away keys it still held: a recording
    // keeps both, so that a replay finds the queue as the game did.
    std::function<void(std::uint16_t)> Prijata;
    std::function<void()> Vyprazdnena;

    void AddKey(std::uint16_t klavesa);
    std::uint16_t ReadKey();
    void SetPovoleno(bool hodnota);
};

} // namespace kolvar
