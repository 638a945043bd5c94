// The tile set against its pixel grids and colour tables.
#include "board/Obrazky.h"

#include <gtest/gtest.h>

#include <set>

namespace kolvar::test {
namespace {

// Colours are compared as 0xRRGGBB values: Cerna is the empty background, Seda is the grid line.
constexpr std::uint32_t Cerna = 0x000000, Seda = 0x545454;

// Each case gives a tile index, a pixel in its 10 by 10 grid and the colour expected there. An
// index written as base plus code, such as 8 + 5, picks code 5 of the run of 11 tiles that starts
// at that base.
TEST(ObrazkyTest, SampledPixelsOfEveryKindOfTile)
{
    struct Pripad {
        int tile, x, y;
        std::uint32_t barva;
        const char* co;
    };
    const Pripad pripady[] = {
        {0, 0, 0, Seda, "grid line, top"},
        {0, 8, 0, Seda, "top line ends at x 8"},
        {0, 9, 0, Cerna, "gap before the crossing"},
        {0, 0, 9, Cerna, "left line ends at y 8"},
        {0, 5, 5, Cerna, "empty inside"},
        {1, 0, 0, 0x5454FC, "dark-blue wall edge"},
        {1, 4, 4, 0x0000A8, "dark-blue wall fill"},
        {1, 9, 4, Cerna, "wall's dark right side"},
        {6, 1, 1, 0xA85400, "brown fill"},
        {7, 0, 3, 0xFCFCFC, "grey edge on the left"},
        {8, 0, 0, Cerna, "start piece has no grid line"},
        {8, 3, 0, 0xBC4040, "start piece stub reaches the top"},
        {8, 4, 4, 0xFCFCFC, "player's knot is white in the middle"},
        {8, 0, 3, 0xBC4040, "stub to the left side"},
        {8 + 5, 0, 2, 0x7C2828, "player's straight piece: red band at the joint"},
        {8 + 5, 3, 2, 0x7C7C7C, "and white in the middle"},
        {19 + 1, 0, 4, 0x5454FC, "blue head moving right, bright shade at its tail"},
        {19 + 1, 6, 4, Cerna, "blunt point leaves the right free"},
        {74 + 1, 2, 4, 0xFCFC54, "yellow head"},
        {85 + 6, 4, 5, 0xA85400, "brown vertical piece bright middle"},
        {96 + 7, 9, 2, 0x005400, "dark green corner reaches the right side"},
        {107 + 10, 0, 4, 0x00A8A8, "dark cyan corner reaches the left side"},
        {118, 4, 1, 0xFC5454, "red ring"},
        {118, 5, 5, 0xFC5454, "cross in the middle"},
        {119, 4, 4, 0xFCFC54, "yellow ring cross"},
        {120, 5, 3, 0x54FCFC, "life ring's vertical bar"},
        {120, 4, 4, Cerna, "no cross in the life ring"},
        {120, 0, 0, Seda, "rings keep the grid line"},
    };
    // The message names the case, so a failing pixel can be found without counting through the
    // table.
    for (const auto& p : pripady)
        EXPECT_EQ(Obrazky()[p.tile].Pixel(p.x, p.y), p.barva)
            << "tile " << p.tile << " (" << p.x << "," << p.y << "): " << p.co;
}

// A set keeps only distinct 100-pixel grids, so any two identical tiles would bring the count
// below 121.
TEST(ObrazkyTest, AllTilesDiffer)
{
    std::set<std::array<std::uint32_t, 100>> ruzne;
    for (const auto& d : Obrazky()) ruzne.insert(d.px);
    EXPECT_EQ(ruzne.size(), 121u);
}

// Tile 8 + kod and tile 52 + kod must agree on every pixel that is not one of the band's greys.
TEST(ObrazkyTest, PlayerAndRedComputerSnakeShareTheFirstFamily)
{
    // At pixels that draw no white band, palette 0 and palette 4 are identical.
    for (int kod = 0; kod < 11; ++kod) {
        const auto& hrac = Obrazky()[8 + kod];
        const auto& cerveny = Obrazky()[8 + 44 + kod];
        int stejnych = 0;
        for (int i = 0; i < 100; ++i) {
            const std::uint32_t h = hrac.px[i];
            // These three greys are the shades of the white band. Pixels of these shades are the
            // only ones allowed to differ between the two tiles.
            const bool pruh = h == 0x7C7C7C || h == 0xBCBCBC || h == 0xFCFCFC;
            if (!pruh) {
                EXPECT_EQ(h, cerveny.px[i]) << "code " << kod << " pixel " << i;
                ++stejnych;
            }
        }
        // Guards against a tile made only of band pixels, where the loop above would compare
        // nothing.
        EXPECT_GT(stejnych, 0);
    }
}

// Tiles 1 to 7 may not contain the grid grey Seda anywhere in their grid.
TEST(ObrazkyTest, WallsCarryNoGridGrey)
{
    for (int v = 1; v <= 7; ++v)
        for (auto p : Obrazky()[v].px) EXPECT_NE(p, Seda) << "wall " << v;
}

} // namespace
} // namespace kolvar::test
