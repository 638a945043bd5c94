// The four controllers: keys for the player, and the three computer choosers with their draws.
#include "HadFixture.h"

#include "snakes/TCPU1.h"
#include "snakes/TCPU2.h"
#include "snakes/TCPU3.h"
#include "snakes/THrac.h"

#include <functional>
#include <string>
#include <vector>

namespace kolvar::test {
namespace {

using RizeniTest = HadFixture;

TEST_F(RizeniTest, PlayerTakesOneKeyPerCallAndTurnsOnArrowsOnly)
{
    struct Pripad {
        std::string nazev;
        std::vector<std::uint16_t> klavesy;
        std::uint8_t smer;
        std::vector<int> smeryPoVolani; // Smer after each call
    };
    const Pripad pripady[] = {
        {"empty queue goes straight", {}, 0, {0}},
        {"left", {37}, 0, {2}},
        {"up", {38}, 0, {1}},
        {"right", {39}, 1, {0}},
        {"down", {40}, 0, {3}},
        {"first arrow starts a waiting snake", {40}, 255, {3}},
        {"a non-arrow uses up the turn", {65, 40}, 0, {0, 3}},
        {"two arrows, one per call", {38, 37, 40}, 0, {1, 2, 3, 3}},
        {"the whole 16-bit code counts", {37 + 256, 40 + 0x8000}, 0, {0, 0}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        auto hrac = Had<THrac>(30, 18, 0, 242, p.smer);
        klavesnice.SetPovoleno(true);
        for (auto k : p.klavesy) klavesnice.AddKey(k);
        const auto obraz = okno.obrazovka;
        for (std::size_t i = 0; i < p.smeryPoVolani.size(); ++i) {
            hrac->OvladejSe();
            EXPECT_EQ(hrac->Smer, p.smeryPoVolani[i]) << "call " << i + 1;
        }
        EXPECT_EQ(okno.obrazovka, obraz) << "turning on the start piece draws nothing";
        EXPECT_EQ(klavesnice.Pocet, 0);
    }
}

// Open board, all four ways capped at 200: the current direction gets +5 without a draw, the
// others Random(5), Random(256) and only above Inteligence Random(61); a tie keeps the earlier.
TEST_F(RizeniTest, Cpu1DrawsInOrderAndNeedsStrictlyMore)
{
    auto had = Had<TCPU1>(30, 18, 1, 100, 0);
    nahoda.Pridej({4, 100,      // up: 204, 100 is not above the skill
                   0, 101, 6,   // left: 206 beats right's 205
                   4, 255, 2}); // down: 206 only ties
    had->OvladejSe();
    EXPECT_EQ(had->Smer, 2);
    EXPECT_EQ(nahoda.dotazy, (std::vector<int>{5, 256, 5, 256, 61, 5, 256, 61}));
}

// Every free direction gets its random part, the current one included; a tie keeps the earlier.
TEST_F(RizeniTest, Cpu3WeighsStraightRunsWithoutBonusForTheCurrentDirection)
{
    // From (30, 18) the runs are right 30, up 17, left 29, down 18.
    auto had = Had<TCPU3>(30, 18, 1, 10, 0);
    nahoda.Pridej({0, 10,     // right 30: 10 is not above the skill
                   4, 11, 10, // up 31: wins, as the current direction has no +5
                   1, 200, 1, // left 31: only ties
                   2, 0});    // down 20
    had->OvladejSe();
    EXPECT_EQ(had->Smer, 1);
    EXPECT_EQ(nahoda.dotazy, (std::vector<int>{5, 256, 5, 256, 61, 5, 256, 61, 5, 256}));
}

// The head at (10, 10) with two ways out: right is one cell of straight run into open space,
// up a straight dead end of seven cells. The flood fill prefers right, the straight run up.
TEST_F(RizeniTest, FloodFillAndStraightRunMeasureDifferently)
{
    struct Pripad {
        std::string nazev;
        std::function<std::unique_ptr<THad>()> vytvor;
        std::initializer_list<int> nahoda;
        int smer;
    };
    const Pripad pripady[] = {
        {"TCPU1", [&] { return Had<TCPU1>(10, 10, 1, 255, 3); }, {0, 255, 4, 255}, 0},
        {"TCPU3", [&] { return Had<TCPU3>(10, 10, 1, 255, 3); }, {4, 255, 0, 255}, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        auto had = p.vytvor();
        for (auto [x, y] : {std::pair{9, 10}, {10, 11}, {12, 10}, {10, 2}}) mapa.Nastav(x, y, 2);
        for (int y = 2; y <= 9; ++y) {
            mapa.Nastav(9, y, 2);
            mapa.Nastav(11, y, 2);
        }
        nahoda.Pridej(p.nahoda);
        had->OvladejSe();
        EXPECT_EQ(had->Smer, p.smer);
        EXPECT_EQ(nahoda.dotazy, (std::vector<int>{5, 256, 5, 256}))
            << "skill 255 never takes a detour; blocked ways draw nothing";
    }
}

TEST_F(RizeniTest, Cpu2RunsStraightThenTakesTheLastFreeDirection)
{
    struct Pripad {
        std::string nazev;
        std::vector<int> zavreno; // blocked directions around the head
        int smer;
    };
    const Pripad pripady[] = {
        {"open ahead", {}, 0},
        {"open ahead, sides closed", {1, 3}, 0},
        {"wall ahead: down before up", {0}, 3},
        {"wall ahead and below: up", {0, 3}, 1},
        {"no way out: keeps its direction", {0, 1, 3}, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        auto had = Had<TCPU2>(10, 10, 1, 0, 0);
        had->PosunDopredu(); // the body now lies to the left
        for (int s : p.zavreno) mapa.Nastav(had->X + Smery[s].dx, had->Y + Smery[s].dy, 5);
        had->OvladejSe();
        EXPECT_EQ(had->Smer, p.smer);
        EXPECT_TRUE(nahoda.dotazy.empty());
    }
}

TEST_F(RizeniTest, ComputerSnakeWithNoWayOutKeepsItsDirectionAndCrashes)
{
    const std::function<std::unique_ptr<THad>()> druhy[] = {
        [&] { return Had<TCPU1>(10, 10, 1, 0, 1); },
        [&] { return Had<TCPU2>(10, 10, 1, 0, 1); },
        [&] { return Had<TCPU3>(10, 10, 1, 0, 1); },
    };
    for (const auto& vytvor : druhy) {
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        auto had = vytvor();
        for (int s = 0; s < 4; ++s) mapa.Nastav(10 + Smery[s].dx, 10 + Smery[s].dy, 4);
        had->Krok();
        EXPECT_TRUE(nahoda.dotazy.empty());
        EXPECT_EQ(had->Smer, Opacny[1] + 4);
        EXPECT_EQ(Obraz(10, 10), had->Barva);
    }
}

} // namespace
} // namespace kolvar::test
