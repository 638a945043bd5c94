// The board: drawing only on change, the border, and the three queries the snakes ask.
#include "FakeOkno.h"

#include "board/TMapa.h"

#include <gtest/gtest.h>

namespace kolvar::test {
namespace {

class TMapaTest : public ::testing::Test {
protected:
    FakeOkno okno;
    TMapa mapa{okno};

    // An empty board with its dark-blue border.
    void Ohranic()
    {
        mapa.VytvorOkraj(1);
        okno.kresleni = 0;
    }
    // Walls a rectangle of cells, inclusive.
    void Zed(int x1, int y1, int x2, int y2, std::uint8_t v = 2)
    {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y) mapa.Nastav(x, y, v);
    }
};

TEST_F(TMapaTest, StoresColumnByColumnAndDrawsOnlyChanges)
{
    mapa.Nastav(3, 5, 7);
    EXPECT_EQ(mapa.Pole[38 * 3 + 5], 7);
    EXPECT_EQ(okno.Obrazovka(3, 5), 7);
    EXPECT_EQ(okno.kresleni, 1);
    mapa.Nastav(3, 5, 7);
    EXPECT_EQ(okno.kresleni, 1) << "the same value must not be drawn again";
    mapa.Vycisti(0);
    EXPECT_EQ(okno.kresleni, 2) << "clearing redraws only the one changed cell";
    mapa.Vycisti(0);
    EXPECT_EQ(okno.kresleni, 2);
}

TEST_F(TMapaTest, ValueWithoutTileDrawsNothing)
{
    mapa.Nastav(1, 1, 121);
    mapa.Nastav(2, 1, 255);
    EXPECT_EQ(okno.kresleni, 0);
    EXPECT_EQ(mapa.Data(2, 1), 255);
}

TEST_F(TMapaTest, BorderChangesExactlyThe196RingCells)
{
    mapa.Nastav(5, 5, 3);
    okno.kresleni = 0;
    mapa.VytvorOkraj(1);
    EXPECT_EQ(okno.kresleni, 196);
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y) {
            const bool okraj = x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1;
            EXPECT_EQ(mapa.Data(x, y), okraj ? 1 : (x == 5 && y == 5 ? 3 : 0)) << x << "," << y;
        }
}

TEST_F(TMapaTest, NeighbourInEachDirection)
{
    mapa.Nastav(6, 5, 10);
    mapa.Nastav(5, 4, 11);
    mapa.Nastav(4, 5, 12);
    mapa.Nastav(5, 6, 13);
    for (int smer = 0; smer < 4; ++smer) EXPECT_EQ(mapa.DataVeSmeru(5, 5, smer), 10 + smer);
}

TEST_F(TMapaTest, StraightRunCountsFreeCellsUpToTheFirstObstacle)
{
    Ohranic();
    EXPECT_EQ(mapa.KolikMistaVeSmeru(1, 1, 0), 59);
    EXPECT_EQ(mapa.KolikMistaVeSmeru(1, 1, 1), 0);
    EXPECT_EQ(mapa.KolikMistaVeSmeru(1, 1, 3), 35);
    mapa.Nastav(10, 1, Bonus500);
    mapa.Nastav(20, 1, 40); // a snake piece stops the run, a ring does not
    EXPECT_EQ(mapa.KolikMistaVeSmeru(1, 1, 0), 18);
}

TEST_F(TMapaTest, FloodFillCountsThePocketCappedAtTheLimit)
{
    Ohranic();
    // A pocket of 7 free cells: x 2..8 on row 2, walled around; the head sits at (1, 2).
    Zed(1, 1, 9, 1);
    Zed(1, 3, 9, 3);
    Zed(9, 2, 9, 2);
    mapa.Nastav(1, 2, 8);
    mapa.Nastav(5, 2, Bonus200); // a ring counts as free space
    for (int limit : {7, 8, 200}) EXPECT_EQ(mapa.KolikMistaVProstoru(1, 2, 0, limit), 7) << limit;
    for (int limit : {0, 1, 6}) EXPECT_EQ(mapa.KolikMistaVProstoru(1, 2, 0, limit), limit) << limit;
    EXPECT_EQ(mapa.KolikMistaVProstoru(1, 2, 1, 200), 0) << "a wall neighbour";
    EXPECT_EQ(mapa.KolikMistaVProstoru(2, 2, 2, 200), 0) << "a snake piece neighbour";
}

TEST_F(TMapaTest, FloodFillLeavesTheLiveGridAndScreenAlone)
{
    Ohranic();
    mapa.Nastav(30, 20, Bonus200);
    const auto pred = mapa.Pole;
    const int kresleni = okno.kresleni;
    const int prvni = mapa.KolikMistaVProstoru(10, 10, 0, 5000);
    EXPECT_EQ(prvni, 60 * 36);
    EXPECT_EQ(mapa.KolikMistaVProstoru(10, 10, 0, 5000), prvni);
    EXPECT_EQ(mapa.Pole, pred);
    EXPECT_EQ(okno.kresleni, kresleni);
}

TEST_F(TMapaTest, FloodFillVisitsRightLeftDownUp)
{
    // The cap stops the fill early; the cells it marked on the scratch copy show its order.
    struct Pripad {
        int limit;
        std::vector<std::pair<int, int>> navstivene;
    };
    Ohranic();
    Zed(12, 1, 12, 36); // a wall right of column 11
    const std::vector<Pripad> pripady{
        {1, {{10, 10}}},
        {2, {{10, 10}, {11, 10}}},
        {3, {{10, 10}, {11, 10}, {11, 11}}}, // right is blocked at 12: then left (10 seen), down
        {4, {{10, 10}, {11, 10}, {11, 11}, {10, 11}}},
    };
    for (const auto& p : pripady) {
        // From the head at (9, 10) through direction 0 the fill starts at (10, 10).
        mapa.KolikMistaVProstoru(9, 10, 0, p.limit);
        int oznaceno = 0;
        for (int x = 1; x < 61; ++x)
            for (int y = 1; y < 37; ++y)
                if (mapa.DataKopie(x, y) == 1 && mapa.Data(x, y) == 0) ++oznaceno;
        EXPECT_EQ(oznaceno, p.limit);
        for (auto [x, y] : p.navstivene)
            EXPECT_EQ(mapa.DataKopie(x, y), 1) << p.limit << ": " << x << "," << y;
    }
}

} // namespace
} // namespace kolvar::test
