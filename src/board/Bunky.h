// Board geometry, the cell-value scheme, directions and the passable set shared by the whole game.
#pragma once

#include <array>
#include <cstdint>

namespace kolvar {

inline constexpr int SIRKA = 62; // columns
inline constexpr int VYSKA = 38; // rows
inline constexpr int POCET_BUNEK = SIRKA * VYSKA;
inline constexpr int VELIKOST_DLAZDICE = 10; // pixels per cell side

inline constexpr std::uint8_t Prazdno = 0;
inline constexpr std::uint8_t BarvaOkraje = 1;
inline constexpr std::uint8_t Bonus200 = 118;
inline constexpr std::uint8_t Bonus500 = 119;
inline constexpr std::uint8_t ExtraZivot = 120;
inline constexpr int POCET_DLAZDIC = 121;

// Players 2-4 draw their snakes with palettes 11-13, in cell values 129-161 after the rings; the
// values between (121-128) and from 162 have no tile. Player 1 keeps palette 0.
inline constexpr int MAX_HRACU = 4;
inline constexpr std::array<std::uint8_t, MAX_HRACU> PaletaHrace{0, 11, 12, 13};
inline constexpr std::uint8_t PRVNI_BARVA_HRACU = 11 * 11 + 8;
inline constexpr int KONEC_BAREV_HRACU = 14 * 11 + 8;

// Whether a cell value has a tile: the game's own 121 and the snakes of players 2-4.
constexpr bool MaDlazdici(int v)
{
    return (v >= 0 && v < POCET_DLAZDIC) || (v >= PRVNI_BARVA_HRACU && v < KONEC_BAREV_HRACU);
}

struct Krok2D {
    int dx;
    int dy;
};

// Direction 0 right, 1 up, 2 left, 3 down.
inline constexpr std::array<Krok2D, 4> Smery{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

// Cell values a snake may enter: empty and the three rings. One lookup per test.
inline constexpr std::array<bool, 256> Pruchozi = [] {
    std::array<bool, 256> p{};
    p[Prazdno] = p[Bonus200] = p[Bonus500] = p[ExtraZivot] = true;
    return p;
}();

} // namespace kolvar
