/*
 * Builds every tile's 10x10 pixels once, from character pictures in which each character is turned
 * into a colour by a function chosen for the tile. Vytvor fills the 121 game tiles: empty, seven
 * walls, ten palettes of eleven snake pieces, then the three rings. VytvorHrace draws the 33
 * pieces of players 2-4, then blacks out pixels by each player's pattern. Obrazky and ObrazkyHracu
 * keep each set in a function-local static built on the first call, and DlazdiceHodnoty picks a
 * cell value's tile from whichever set holds it.
 */
#include "board/Obrazky.h"

#include <string_view>

namespace kolvar {

namespace {

using Mrizka = std::array<std::string_view, 10>;

// ZakladniBarva gives SediMrizka to 'G', the grid line along the top and left edge, and Cerna to
// every other character.
constexpr std::uint32_t Cerna = 0x000000;
constexpr std::uint32_t SediMrizka = 0x545454;

// The pictures below are the tiles themselves, one string a pixel row, top first.
// clang-format off
constexpr Mrizka Prazdna{
    "GGGGGGGGG.",
    "G.........",
    "G.........",
    "G.........",
    "G.........",
    "G.........",
    "G.........",
    "G.........",
    "G.........",
    "..........",
};

// 'E' takes the wall's edge colour and 'F' its fill, both from Zdi.
constexpr Mrizka Zed{
    "EEEEEEEEE.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "EFFFFFFFF.",
    "..........",
};

// 'R' takes the colour handed to the kolecko lambda in Vytvor, so the 200 and 500 rings share this
// picture and differ only in colour.
constexpr Mrizka KoleckoBodu{
    "GGGGGGGGG.",
    "G...RRR...",
    "G.RR...RR.",
    "G.R.....R.",
    "GR..R.R..R",
    "GR...R...R",
    "GR..R.R..R",
    "G.R.....R.",
    "G.RR...RR.",
    "....RRR...",
};

constexpr Mrizka KoleckoZivota{
    "GGGGGGGGG.",
    "G...RRR...",
    "G.RR...RR.",
    "G.R..R..R.",
    "GR...R...R",
    "GR...R...R",
    "GR...R...R",
    "G.R..R..R.",
    "G.RR...RR.",
    "....RRR...",
};

// Snake pieces by piece code: 0 start knot, 1-4 heads, 5-6 straight, 7-10 corners.
constexpr std::array<Mrizka, 11> Kusy{{
    {  // 0
        "...2332...",
        ".2.2332.2.",
        "..366663..",
        "2266666622",
        "3366666633",
        "3366666633",
        "2266666622",
        "..366663..",
        ".2.2332.2.",
        "...2332...",
    },
    {  // 1
        "GGGGGGGGG.",
        "G.........",
        "1114......",
        "22555.....",
        "336666....",
        "336666....",
        "22555.....",
        "1114......",
        "G.........",
        "..........",
    },
    {  // 2
        "GGGGGGGGG.",
        "G.........",
        "G.........",
        "G.........",
        "G...66....",
        "G..5665...",
        "G.456654..",
        "G.156651..",
        "G.123321..",
        "..123321..",
    },
    {  // 3
        "GGGGGGGGG.",
        "G.........",
        "G.....4111",
        "G....55522",
        "G...666633",
        "G...666633",
        "G....55522",
        "G.....4111",
        "G.........",
        "..........",
    },
    {  // 4
        "GG123321G.",
        "G.123321..",
        "G.156651..",
        "G.456654..",
        "G..5665...",
        "G...66....",
        "G.........",
        "G.........",
        "G.........",
        "..........",
    },
    {  // 5
        "GGGGGGGGG.",
        "G.........",
        "1114444111",
        "2255555522",
        "3366666633",
        "3366666633",
        "2255555522",
        "1114444111",
        "G.........",
        "..........",
    },
    {  // 6
        "GG123321G.",
        "G.123321..",
        "G.156651..",
        "G.456654..",
        "G.456654..",
        "G.456654..",
        "G.456654..",
        "G.156651..",
        "G.123321..",
        "..123321..",
    },
    {  // 7
        "GG123321G.",
        "G.123321..",
        "G.15666211",
        "G..4566622",
        "G..4566633",
        "G...455633",
        "G....44522",
        "G......111",
        "G.........",
        "..........",
    },
    {  // 8
        "GG123321G.",
        "G.123321..",
        "11266651..",
        "2266654...",
        "3366654...",
        "336554....",
        "22544.....",
        "111.......",
        "G.........",
        "..........",
    },
    {  // 9
        "GGGGGGGGG.",
        "G.........",
        "G......111",
        "G....44522",
        "G...455633",
        "G..4566633",
        "G..4566622",
        "G.15666211",
        "G.123321..",
        "..123321..",
    },
    {  // 10
        "GGGGGGGGG.",
        "G.........",
        "111.......",
        "22544.....",
        "336554....",
        "3366654...",
        "2266654...",
        "11266651..",
        "G.123321..",
        "..123321..",
    },
}};
// clang-format on

struct BarvyZdi {
    // Drawn at 'E' in Zed.
    std::uint32_t hrana;
    // Drawn at 'F' in Zed.
    std::uint32_t vypln;
};

// Wall colours 1-7: dark blue, green, light blue, red, purple, brown, grey.
constexpr std::array<BarvyZdi, 7> Zdi{{{0x5454FC, 0x0000A8},
                                       {0x54FC54, 0x00A800},
                                       {0x54FCFC, 0x00A8A8},
                                       {0xFC5454, 0xA80000},
                                       {0xFC54FC, 0xA800A8},
                                       {0xFCFC54, 0xA85400},
                                       {0xFCFCFC, 0xA8A8A8}}};

// Dark, medium and bright shade of each palette's colour family.
constexpr std::array<std::array<std::uint32_t, 3>, 10> Palety{{{0x7C2828, 0xBC4040, 0xFC5454},
                                                               {0x28287C, 0x4040BC, 0x5454FC},
                                                               {0x287C28, 0x40BC40, 0x54FC54},
                                                               {0x287C7C, 0x40BCBC, 0x54FCFC},
                                                               {0x7C2828, 0xBC4040, 0xFC5454},
                                                               {0x7C287C, 0xBC40BC, 0xFC54FC},
                                                               {0x7C7C28, 0xBCBC40, 0xFCFC54},
                                                               {0x542800, 0x804000, 0xA85400},
                                                               {0x005400, 0x008000, 0x00A800},
                                                               {0x005454, 0x008080, 0x00A8A8}}};

// The white bands of the player's striped snake.
constexpr std::array<std::uint32_t, 3> PruhyHrace{0x7C7C7C, 0xBCBCBC, 0xFCFCFC};

// Players 2-4: a colour and a pattern each, so that every player's snake stands apart from every
// other snake, wall, ring and from the border for normal eyes and for eyes without red, green or
// blue cones (tests/ui/BarvyHracuOknoTest.cpp measures it on the drawn board): a mauve hollow
// snake (the middle left black), a pale rose one of dots (only the middle drawn) and a blue
// chequered one (every other pixel black).
enum class Vzor { Duty, Tecky, Sachovnice };
// In KusHada the digit picks the shade: '1' or '4' the dark one, '3' or '6' the bright one.
struct BarvyHrace {
    std::array<std::uint32_t, 3> odstiny; // dark, medium, bright
    Vzor vzor;
};
// Entry i belongs to player i+2, whose pieces are cell values 129+11i to 139+11i.
constexpr std::array<BarvyHrace, MAX_HRACU - 1> DalsiHraci{{
    {{0x533F53, 0x7D5F7D, 0xA880A8}, Vzor::Duty},
    {{0x685353, 0x9E7D7D, 0xD4A8A8}, Vzor::Tecky},
    {{0x153F53, 0x1F5F7D, 0x2A80A8}, Vzor::Sachovnice},
}};

// Every character that a tile's own lambda does not handle comes here, so it falls back to the
// grid grey or to black.
auto ZakladniBarva(char c) { return c == 'G' ? SediMrizka : Cerna; }

// A snake piece in two families of shades: '1'-'3' the outer bands, '4'-'6' the middle.
Dlazdice KusHada(int kod, const std::array<std::uint32_t, 3>& prvni,
                 const std::array<std::uint32_t, 3>& druha);

// Pixels are stored row by row: row y=2, column x=3 lands at px[23]. Each picture has 10 rows of
// 10 characters.
template <typename Barva> Dlazdice Vykresli(const Mrizka& mrizka, Barva barvaZnaku)
{
    Dlazdice d;
    for (int y = 0; y < VELIKOST_DLAZDICE; ++y)
        for (int x = 0; x < VELIKOST_DLAZDICE; ++x)
            d.px[y * VELIKOST_DLAZDICE + x] = barvaZnaku(mrizka[y][x]);
    return d;
}

// Layout: 0 empty, 1-7 walls, 8-117 snake pieces, 118-120 rings.
std::array<Dlazdice, POCET_DLAZDIC> Vytvor()
{
    std::array<Dlazdice, POCET_DLAZDIC> sada{};
    // A function pointer kept as a local, so that the lambdas below can capture it by reference.
    auto zakladni = ZakladniBarva;

    sada[Prazdno] = Vykresli(Prazdna, zakladni);
    // Colour numbers 1-7 index Zdi from 0, so BarvaOkraje (1) is drawn as the first wall colour.
    for (int barva = 1; barva <= 7; ++barva) {
        const BarvyZdi zed = Zdi[barva - 1];
        sada[barva] = Vykresli(Zed, [&](char c) {
            return c == 'E' ? zed.hrana : c == 'F' ? zed.vypln : Cerna;
        });
    }
    // Palette p, piece code k goes to 8+11p+k: palette 2, code 5 is tile 35. Only palette 0 takes
    // the white PruhyHrace for its middle bands; every other palette uses its own shades for both.
    for (int paleta = 0; paleta < 10; ++paleta) {
        const auto& prvni = Palety[paleta];
        const auto& druha = paleta == 0 ? PruhyHrace : prvni;
        for (int kod = 0; kod < 11; ++kod) sada[8 + 11 * paleta + kod] = KusHada(kod, prvni, druha);
    }
    auto kolecko = [&](const Mrizka& m, std::uint32_t r) {
        return Vykresli(m, [&](char c) { return c == 'R' ? r : zakladni(c); });
    };
    // The two point rings differ only in colour, and the life ring also by its picture.
    sada[Bonus200] = kolecko(KoleckoBodu, 0xFC5454);
    sada[Bonus500] = kolecko(KoleckoBodu, 0xFCFC54);
    sada[ExtraZivot] = kolecko(KoleckoZivota, 0x54FCFC);
    return sada;
}

// The outer bands '1'-'3' index prvni and the middle bands '4'-'6' index druha; all other
// characters go through ZakladniBarva.
Dlazdice KusHada(int kod, const std::array<std::uint32_t, 3>& prvni,
                 const std::array<std::uint32_t, 3>& druha)
{
    return Vykresli(Kusy[kod], [&](char c) -> std::uint32_t {
        if (c >= '1' && c <= '3') return prvni[c - '1'];
        if (c >= '4' && c <= '6') return druha[c - '4'];
        return ZakladniBarva(c);
    });
}

// Each piece is first drawn whole, with one family of shades for both bands, and then has pixels
// turned black: Duty blacks the middle, Tecky the outer bands, Sachovnice every band pixel where
// x+y is odd, such as x=3, y=2.
std::array<Dlazdice, KONEC_BAREV_HRACU - PRVNI_BARVA_HRACU> VytvorHrace()
{
    std::array<Dlazdice, KONEC_BAREV_HRACU - PRVNI_BARVA_HRACU> sada{};
    for (int hrac = 0; hrac < MAX_HRACU - 1; ++hrac)
        for (int kod = 0; kod < 11; ++kod) {
            const BarvyHrace& b = DalsiHraci[hrac];
            Dlazdice d = KusHada(kod, b.odstiny, b.odstiny);
            for (int y = 0; y < VELIKOST_DLAZDICE; ++y)
                for (int x = 0; x < VELIKOST_DLAZDICE; ++x) {
                    const char c = Kusy[kod][y][x];
                    const bool okraj = c >= '1' && c <= '3', stred = c >= '4' && c <= '6';
                    const bool cerny =
                        (b.vzor == Vzor::Duty && stred) || (b.vzor == Vzor::Tecky && okraj) ||
                        (b.vzor == Vzor::Sachovnice && (okraj || stred) && (x + y) % 2 == 1);
                    if (cerny) d.px[y * VELIKOST_DLAZDICE + x] = Cerna;
                }
            // hrac 1 with code 0 goes to slot 11, which is cell value 140.
            sada[11 * hrac + kod] = d;
        }
    return sada;
}

} // namespace

// The first call builds the set and every later call returns the same array.
const std::array<Dlazdice, POCET_DLAZDIC>& Obrazky()
{
    static const auto sada = Vytvor();
    return sada;
}

const std::array<Dlazdice, KONEC_BAREV_HRACU - PRVNI_BARVA_HRACU>& ObrazkyHracu()
{
    static const auto sada = VytvorHrace();
    return sada;
}

std::uint32_t BarvaHrace(int hrac)
{
    // Index 0, which is player 1, and any index out of range both get palette 0's bright shade.
    if (hrac <= 0 || hrac >= MAX_HRACU) return Palety[0][2];
    return DalsiHraci[hrac - 1].odstiny[2];
}

const Dlazdice* DlazdiceHodnoty(int v)
{
    // Values 121-128, from 162 up and negative ones have no tile and get null.
    if (!MaDlazdici(v)) return nullptr;
    // Value 130 minus 129 gives slot 1 of the players' set, the piece with code 1 of player 2.
    return v < POCET_DLAZDIC ? &Obrazky()[v] : &ObrazkyHracu()[v - PRVNI_BARVA_HRACU];
}

} // namespace kolvar
