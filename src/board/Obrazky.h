// The tiles of 10 x 10 pixels that draw every cell value, built from the tile grids: the game's
// own 121 and the snakes of players 2-4.
#pragma once

#include "board/Bunky.h"

#include <array>
#include <cstdint>

namespace kolvar {

// One tile, row by row, each pixel 0xRRGGBB.
struct Dlazdice {
    std::array<std::uint32_t, VELIKOST_DLAZDICE * VELIKOST_DLAZDICE> px{};
    std::uint32_t Pixel(int x, int y) const { return px[y * VELIKOST_DLAZDICE + x]; }
};

// The tile set, indexed by cell value 0-120.
const std::array<Dlazdice, POCET_DLAZDIC>& Obrazky();

// The snakes of players 2-4, indexed by cell value minus PRVNI_BARVA_HRACU.
const std::array<Dlazdice, KONEC_BAREV_HRACU - PRVNI_BARVA_HRACU>& ObrazkyHracu();

// The colour that stands for player 0-3 beside his score: the brightest of his snake.
std::uint32_t BarvaHrace(int hrac);

// The tile of any cell value, or nullptr for a value without one (see MaDlazdici).
const Dlazdice* DlazdiceHodnoty(int v);

} // namespace kolvar
