// The snakes of players 2-4: their tiles, and their colours told apart from every other snake and
// ring by normal eyes and by eyes without red (protanopia), green (deuteranopia) or blue
// (tritanopia) cones; tests/ui/BarvyHracuOknoTest.cpp measures the drawn board, walls too.
#include "Barvocit.h"
#include "board/Obrazky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace kolvar::test {
namespace {

constexpr std::uint32_t Cerna = 0x000000, Seda = 0x545454;

// The mean light of a tile set's pixels where the mask's tile draws something: averaging light,
// not sRGB numbers, is what the eye does with pixels this small.
Rgb Prumer(const std::vector<const Dlazdice*>& dlazdice, const std::vector<const Dlazdice*>& maska)
{
    Rgb soucet{};
    int pocet = 0;
    for (std::size_t i = 0; i < dlazdice.size(); ++i)
        for (int p = 0; p < 100; ++p) {
            const std::uint32_t m = maska[i]->px[p];
            if (m == Cerna || m == Seda) continue;
            const std::uint32_t c = dlazdice[i]->px[p];
            for (int k = 0; k < 3; ++k) soucet[k] += Linearni((c >> (16 - 8 * k)) & 0xFF);
            ++pocet;
        }
    for (double& s : soucet) s /= pocet;
    return soucet;
}

// The eleven pieces of the snake whose pieces start at cell value v.
std::vector<const Dlazdice*> Kusy(int v)
{
    std::vector<const Dlazdice*> kusy;
    for (int kod = 0; kod < 11; ++kod) kusy.push_back(DlazdiceHodnoty(v + kod));
    return kusy;
}

struct Vzhled {
    std::string jmeno;
    Rgb barva;
    bool hrac; // player 2-4: the colours under test
};

TEST(BarvyHracuTest, PlayersSnakesDifferFromEverySnakeAndRingAlsoWithoutRedOrGreenCones)
{
    // Player 1's pieces show where a snake is drawn: none of its pixels is black or grid grey,
    // while the snakes of players 2-4 each leave another pattern of them black.
    const auto maska = Kusy(8);
    std::vector<Vzhled> vzhledy;
    vzhledy.push_back({"player 1", Prumer(maska, maska), false});
    for (int hrac = 1; hrac < MAX_HRACU; ++hrac)
        vzhledy.push_back({"player " + std::to_string(hrac + 1),
                           Prumer(Kusy(PaletaHrace[hrac] * 11 + 8), maska), true});
    for (int paleta = 1; paleta <= 9; ++paleta)
        vzhledy.push_back({"computer palette " + std::to_string(paleta),
                           Prumer(Kusy(8 + 11 * paleta), maska), false});
    for (int kolecko : {Bonus200, Bonus500, ExtraZivot}) {
        const std::vector<const Dlazdice*> k{DlazdiceHodnoty(kolecko)};
        vzhledy.push_back({"ring " + std::to_string(kolecko), Prumer(k, k), false});
    }

    // CIEDE2000 of 10 and more is a different colour at a glance, not a shade of the same.
    constexpr double NejmensiRozdil = 10;
    const std::pair<const char*, Matice> zraky[] = {{"normal", Normalni},
                                                    {"protanopia", Protanopie},
                                                    {"deuteranopia", Deuteranopie},
                                                    {"tritanopia", Tritanopie}};
    for (const auto& [zrak, matice] : zraky)
        for (std::size_t i = 0; i < vzhledy.size(); ++i)
            for (std::size_t j = i + 1; j < vzhledy.size(); ++j) {
                if (!vzhledy[i].hrac && !vzhledy[j].hrac) continue;
                // Two players of near colours are told apart by their patterns (their black
                // pixels differ, see PlayersTilesFollowThePieceGridsAndOnlyTheirValuesHaveTiles).
                if (vzhledy[i].hrac && vzhledy[j].hrac) continue;
                const double de = DeltaE2000(Lab(Krat(matice, vzhledy[i].barva)),
                                             Lab(Krat(matice, vzhledy[j].barva)));
                EXPECT_GE(de, NejmensiRozdil)
                    << zrak << ": " << vzhledy[i].jmeno << " and " << vzhledy[j].jmeno;
            }
}

TEST(BarvyHracuTest, PlayersTilesFollowThePieceGridsAndOnlyTheirValuesHaveTiles)
{
    // Every piece of players 2-4 has its snake pixels exactly where player 1's piece has them.
    for (int hrac = 1; hrac < MAX_HRACU; ++hrac)
        for (int kod = 0; kod < 11; ++kod) {
            const Dlazdice* d = DlazdiceHodnoty(PaletaHrace[hrac] * 11 + 8 + kod);
            ASSERT_NE(d, nullptr);
            const Dlazdice& vzor = *DlazdiceHodnoty(8 + kod);
            for (int p = 0; p < 100; ++p) {
                const bool had = vzor.px[p] != Cerna && vzor.px[p] != Seda;
                if (!had) {
                    EXPECT_EQ(d->px[p], vzor.px[p]) << "player " << hrac + 1 << " piece " << kod;
                }
            }
            EXPECT_NE(d->px, vzor.px);
        }
    // Each of players 2-4 leaves black another set of his snake's pixels: hollow, dots, chequer.
    std::set<std::vector<int>> vzory;
    for (int hrac = 1; hrac < MAX_HRACU; ++hrac) {
        std::vector<int> cerne;
        for (int kod = 0; kod < 11; ++kod)
            for (int p = 0; p < 100; ++p) {
                const std::uint32_t m = DlazdiceHodnoty(8 + kod)->px[p];
                if (m != Cerna && m != Seda &&
                    DlazdiceHodnoty(PaletaHrace[hrac] * 11 + 8 + kod)->px[p] == Cerna)
                    cerne.push_back(kod * 100 + p);
            }
        EXPECT_FALSE(cerne.empty()) << "player " << hrac + 1;
        vzory.insert(cerne);
    }
    EXPECT_EQ(vzory.size(), std::size_t{MAX_HRACU - 1});
    struct Pripad {
        int od, po;
        bool dlazdice;
    };
    for (const Pripad p : {Pripad{0, 120, true}, Pripad{121, 128, false}, Pripad{129, 161, true},
                           Pripad{162, 255, false}})
        for (int v = p.od; v <= p.po; ++v) {
            EXPECT_EQ(DlazdiceHodnoty(v) != nullptr, p.dlazdice) << v;
            EXPECT_EQ(MaDlazdici(v), p.dlazdice) << v;
        }
    EXPECT_EQ(DlazdiceHodnoty(40), &Obrazky()[40]);
    // The rings and the last computer palette keep their values below the players'.
    EXPECT_GT(PRVNI_BARVA_HRACU, ExtraZivot);
}

} // namespace
} // namespace kolvar::test
