// What a game tells whoever watches it being played (the recorder): enough to play it again.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kolvar {

class Nahoda;
class TMapa;

class PozorovatelHry {
public:
    virtual ~PozorovatelHry() = default;

    // A new game starts; no draw of it has been made yet. prvniMapa: the bare name of its first
    // map.
    virtual void ZacatekHry(const Nahoda& nahoda, const std::string& prvniMapa) = 0;
    // A level's map has just been read from cesta, under its bare name.
    virtual void MapaNactena(const std::string& jmeno, const std::string& cesta) = 0;
    // The game tick is about to run; keys taken since the last one belong to it.
    virtual void Tik() = 0;
    // Player hrac's key queue took a key, or threw away the keys it held.
    virtual void Klavesa(int hrac, std::uint16_t klavesa) = 0;
    virtual void FrontaVyprazdnena(int hrac) = 0;
    // A life has been lost or a level won: the board as it ended.
    virtual void KonecKola(const TMapa& mapa) = 0;
    // The game is over with each player's points (player 1's first, one a player of the game)
    // on this level at this date (days since 30 December 1899).
    virtual void KonecHry(std::span<const std::int32_t> body, std::int32_t uroven,
                          double datum) = 0;
    // The game was cancelled or replaced by a new one before its end.
    virtual void HraZrusena(double datum) = 0;
};

} // namespace kolvar
