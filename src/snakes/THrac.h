// A player's snake: one key from the player's queue per tick, arrows turn it.
#pragma once

#include "snakes/THad.h"

namespace kolvar {

class TKlavesnice;

class THrac : public THad {
public:
    // Player 1's snake in the colours of paleta, steered from the game's key queue.
    THrac(Hriste& hriste, std::uint8_t paleta, std::uint8_t inteligence);
    // The snake of player 0-3 in that player's colours, steered from the player's own queue.
    THrac(Hriste& hriste, int cisloHrace, std::uint8_t inteligence, TKlavesnice& klavesnice);
    // A player's snake put back as it stood, steered from the player's own queue.
    THrac(Hriste& hriste, const StavHada& stav, TKlavesnice& klavesnice);
    void OvladejSe() override;

private:
    TKlavesnice& klavesnice_;
};

} // namespace kolvar
