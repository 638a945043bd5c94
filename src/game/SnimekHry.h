// The whole of a game in play between two ticks: the counters, the board, every snake, the key
// queues and the random source. A game played over the network takes one before each tick and
// goes back to it when a late key from another machine shows that ticks ran with wrong keys.
#pragma once

#include "board/Bunky.h"
#include "snakes/THad.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kolvar {

class TMainForm;

class SnimekHry {
public:
    // The state of hra and of its random source now.
    static SnimekHry Uloz(const TMainForm& hra);
    // Puts hra back as it was. Only the board cells that differ are drawn again; the status line
    // is written anew. False, and hra as it was, when its random source cannot take the state.
    bool Obnov(TMainForm& hra) const;
    // A fingerprint of everything the next tick depends on: machines that played the same keys
    // from the same start have the same one.
    std::uint32_t Otisk() const;

private:
    struct Fronta {
        std::array<std::uint16_t, 101> Klavesy{};
        std::uint8_t Pocet = 0;
        bool Povoleno = false;
    };
    // What kind of snake stood in the chain: it decides how the snake steers itself.
    enum class Druh : std::uint8_t { Hrac, CPU1, CPU2, CPU3 };
    struct Had {
        Druh druh = Druh::Hrac;
        StavHada stav;
    };

    // The main window's own.
    bool hraProbiha_ = false;
    std::int32_t chybejicichHadu_ = 0;
    int pocetHracu_ = 1;
    // The counters.
    std::int32_t uroven_ = 0, zivoty_ = 0, hadu_ = 0, mrtvych_ = 0, body_ = 0;
    bool hraje_ = false;
    std::string mapaUrovne_, prvniMapa_;
    std::int32_t hracu_ = 1, hracuVUrovni_ = 1;
    std::array<bool, MAX_HRACU> bodujeVUrovni_{};
    std::array<std::int32_t, MAX_HRACU> zivotyHracu_{}, bodyHracu_{};
    // The board.
    std::array<std::uint8_t, POCET_BUNEK> pole_{}, kopie_{};
    std::string dalsiMapa_;
    std::vector<Had> hadi_; // the chain in its order
    std::array<Fronta, MAX_HRACU> fronty_{};
    std::vector<std::uint32_t> nahoda_;
};

} // namespace kolvar
