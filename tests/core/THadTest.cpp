// The snake body: placement, turning, stepping, rings, crashes and the vanishing walk.
#include "HadFixture.h"

#include "snakes/TCPU2.h"
#include "snakes/THrac.h"

#include <set>
#include <utility>
#include <vector>

namespace kolvar::test {
namespace {

using THadTest = HadFixture;

// Each coordinate is one more than its draw, so 29 and 17 put the head at (30, 18); palette 3
// gives Barva 3 * 11 + 8 = 41, and the start piece is drawn in Barva itself.
TEST_F(THadTest, CreateDrawsXThenYAndDrawsTheStartPiece)
{
    nahoda.Pridej({29, 17});
    const RizenyHad had(hriste, 3, 77);
    EXPECT_EQ(nahoda.dotazy, (std::vector<int>{60, 36}));
    EXPECT_EQ(had.X, 30);
    EXPECT_EQ(had.Y, 18);
    EXPECT_EQ(had.Smer, 255);
    EXPECT_EQ(had.Barva, 3 * 11 + 8);
    EXPECT_EQ(had.Inteligence, 77);
    EXPECT_EQ(had.Dalsi, nullptr);
    EXPECT_EQ(Obraz(30, 18), 41);
}

// Whatever blocks the cell or one of its four neighbours sends placement back to draw both
// coordinates again; a ring does not block.
TEST_F(THadTest, CreateRedrawsWhenTheCellOrANeighbourIsTaken)
{
    // dx and dy offset the blocking cell from (30, 18), hodnota is what it holds, and prijato says
    // whether the first draws are kept.
    struct Pripad {
        int dx, dy;
        std::uint8_t hodnota;
        bool prijato;
    };
    const Pripad pripady[] = {
        {0, 0, 2, false},   {1, 0, 2, false},       {0, -1, 7, false},        {-1, 0, 8, false},
        {0, 1, 117, false}, {1, 0, Bonus200, true}, {0, 1, ExtraZivot, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.dx << "," << p.dy << " holds " << int(p.hodnota));
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        mapa.Nastav(30 + p.dx, 18 + p.dy, p.hodnota);
        nahoda.dotazy.clear();
        // The first pair of draws gives (30, 18) and the second gives (40, 10), which is far from
        // every blocker used here.
        nahoda.Pridej({29, 17, 39, 9});
        const RizenyHad had(hriste, 1, 0);
        EXPECT_EQ(std::make_pair(int(had.X), int(had.Y)),
                  p.prijato ? std::make_pair(30, 18) : std::make_pair(40, 10));
        EXPECT_EQ(nahoda.dotazy.size(), p.prijato ? 2u : 4u);
        // Accepted cases leave 39 and 9 unread, and the next case would otherwise take them as its
        // first pair.
        nahoda.hodnoty.clear();
    }
}

// Every cell inside the border holds 2, so no placement can succeed and the search stops after
// PokusuUmisteni pairs of draws.
TEST_F(THadTest, CreateGivesUpAfterABoundedSearchWithoutDrawing)
{
    mapa.Vycisti(2);
    mapa.VytvorOkraj(BarvaOkraje);
    // The count is reset so that only what the failed placement draws is counted.
    okno.kresleni = 0;
    // Once the script is empty, each further draw answers 0, so the throwing limit is reached
    // instead of the script failing first.
    nahoda.nulyPoKonci = true;
    EXPECT_THROW(RizenyHad(hriste, 1, 0), ChybaUmisteni);
    ASSERT_EQ(nahoda.dotazy.size(), 2u * THad::PokusuUmisteni);
    EXPECT_EQ(nahoda.dotazy[0], 60);
    EXPECT_EQ(nahoda.dotazy[1], 36);
    EXPECT_EQ(okno.kresleni, 0);
}

TEST_F(THadTest, StartPieceStaysThroughATurnAndTheFirstStep)
{
    // Turning while the head is still the start piece changes only Smer. Head codes are Barva +
    // Smer + 1, so one step down gives Barva + 4.
    auto had = Had<RizenyHad>(30, 18, 2);
    had->Zatoc(3);
    EXPECT_EQ(had->Smer, 3);
    EXPECT_EQ(Obraz(30, 18), had->Barva);
    had->PosunDopredu();
    EXPECT_EQ(Obraz(30, 18), had->Barva);
    EXPECT_EQ(Obraz(30, 19), had->Barva + 4) << "a head moving down";
}

// The piece that joins two sides of a cell (0 right, 1 up, 2 left, 3 down); a side joined with
// itself is the knot.
int Spoj(int a, int b)
{
    if (a == b) return 0;
    // Each side is one bit, so an unordered pair gives one mask. The six pairs give six masks, and
    // left with bottom (0b1100) is the only one left for the default.
    switch ((1 << a) | (1 << b)) {
    case 0b0101: return 5; // left and right
    case 0b1010: return 6; // top and bottom
    case 0b0011: return 7; // top and right
    case 0b0110: return 8; // left and top
    case 0b1001: return 9; // right and bottom
    default: return 10;    // left and bottom
    }
}

// All sixteen pairs are tried, including a reversal, where the exit equals the entry side and Spoj
// gives the knot, code 0.
TEST_F(THadTest, TurningRewritesTheHeadIntoThePieceJoiningEntryAndExit)
{
    for (std::uint8_t stary = 0; stary < 4; ++stary)
        for (std::uint8_t novy = 0; novy < 4; ++novy) {
            SCOPED_TRACE(testing::Message() << "from " << int(stary) << " to " << int(novy));
            mapa.Vycisti(0);
            mapa.VytvorOkraj(BarvaOkraje);
            auto had = Had<RizenyHad>(30, 18, 4, 0, stary);
            had->PosunDopredu();
            ASSERT_EQ(Obraz(had->X, had->Y), had->Barva + stary + 1);
            had->Zatoc(novy);
            // For example, moving right (0) enters through side 2, and turning up (1) gives
            // Spoj(2, 1), mask 0b0110, which is piece 8.
            const int kod = Spoj((stary + 2) % 4, novy); // entered through the side behind it
            EXPECT_EQ(Obraz(had->X, had->Y), had->Barva + kod);
            EXPECT_EQ(had->Smer, novy);
            // A second turn in the same tick finds a body piece and only changes the direction.
            had->Zatoc(static_cast<std::uint8_t>((novy + 1) % 4));
            EXPECT_EQ(Obraz(had->X, had->Y), had->Barva + kod);
            EXPECT_EQ(Obraz(30, 18), had->Barva);
        }
}

// The cell ahead decides: points per step by level for the player, rings with their sound for
// every snake but counters for the player only.
TEST_F(THadTest, StepIntoEmptyCellOrRing)
{
    struct Pripad {
        std::uint8_t bunka;
        bool hrac;
        int uroven;
        int body, zivoty, zvuku;
    };
    // The step points expected are 1, 1, 2 and 3 for levels 0, 1, 2 and 5. A ring adds its value
    // on top of them, as in 200 + 2 at level 2. An extra life gives only the step points and one
    // more life.
    const Pripad pripady[] = {
        {Prazdno, true, 0, 1, 5, 0},     {Prazdno, true, 1, 1, 5, 0},
        {Prazdno, true, 2, 2, 5, 0},     {Prazdno, true, 5, 3, 5, 0},
        {Bonus200, true, 2, 202, 5, 1},  {Bonus500, true, 0, 501, 5, 1},
        {ExtraZivot, true, 3, 2, 6, 1},  {Prazdno, false, 2, 0, 5, 0},
        {Bonus200, false, 2, 0, 5, 1},   {Bonus500, false, 2, 0, 5, 1},
        {ExtraZivot, false, 2, 0, 5, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message()
                     << "cell " << int(p.bunka) << (p.hrac ? " player" : " computer") << " level "
                     << p.uroven);
        udaje.SetUroven(p.uroven);
        udaje.SetBody(0);
        udaje.SetZivoty(5);
        zvuku = 0;
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        std::unique_ptr<THad> had;
        if (p.hrac)
            had = Had<THrac>(30, 18, 0, 242, 0);
        else
            had = Had<TCPU2>(30, 18, 5, 0, 0);
        mapa.Nastav(31, 18, p.bunka);
        EXPECT_EQ(had->Krok(), nullptr);
        EXPECT_EQ(Obraz(31, 18), had->Barva + 1);
        EXPECT_EQ(udaje.Body, p.body);
        EXPECT_EQ(udaje.Zivoty, p.zivoty);
        EXPECT_EQ(zvuku, p.zvuku);
        // The points panel is rewritten even for a computer snake, showing the unchanged 0.
        EXPECT_EQ(okno.panely[3], "BODŮ:  " + std::to_string(p.body));
    }
}

// The second snake keeps its default direction and is the idle one that returns nullptr below.
TEST_F(THadTest, KrokReturnsTheNextSnakeHeldWhenItBegan)
{
    auto prvni = Had<RizenyHad>(10, 10, 1, 0, 0);
    prvni->Dalsi = Had<RizenyHad>(30, 20, 2);
    THad* druhy = prvni->Dalsi.get();
    EXPECT_EQ(prvni->Krok(), druhy);
    // Smer 4 to 7 is the vanishing walk, as the crash tests show with Opacny[...] + 4, and Krok
    // still hands back the snake held in Dalsi.
    prvni->Smer = 5; // vanishing
    EXPECT_EQ(prvni->Krok(), druhy);
    EXPECT_EQ(druhy->Krok(), nullptr) << "an idle snake";
}

// Palette 0 gives Barva 8. Two steps right at 1 point each bring the score to 2. Key 37 then turns
// the head left, back into its own body.
TEST_F(THadTest, PlayerReversingCrashesIntoItselfAndStaysAsItWas)
{
    udaje.SetHraje(true);
    auto hrac = Had<THrac>(20, 10, 0, 242, 0);
    hrac->Dalsi = Had<TCPU2>(40, 20, 3, 0, 3);
    const THad& cpu = *hrac->Dalsi;
    Tik(*hrac);
    Tik(*hrac);
    ASSERT_EQ(hrac->X, 22);
    klavesnice.AddKey(37);
    Tik(*hrac);

    EXPECT_EQ(hrac->Smer, 255);
    EXPECT_EQ(std::make_pair(int(hrac->X), int(hrac->Y)), std::make_pair(22, 10));
    EXPECT_EQ(udaje.Zivoty, 4);
    EXPECT_FALSE(udaje.Hraje);
    EXPECT_EQ(udaje.Body, 2) << "a crash scores nothing";
    // The start cell keeps Barva, the middle cell holds the left-right piece (code 5), and the
    // reversed head holds the knot.
    EXPECT_EQ(Obraz(20, 10), 8);
    EXPECT_EQ(Obraz(21, 10), 8 + 5);
    EXPECT_EQ(Obraz(22, 10), 8) << "the reversed head is a knot";
    EXPECT_EQ(cpu.Y, 23) << "the snakes behind the player still step in that tick";

    // After the crash Smer is 255, and the queued key 39 must stay unread.
    const auto obraz = okno.obrazovka;
    klavesnice.AddKey(39);
    hrac->Krok();
    EXPECT_EQ(okno.obrazovka, obraz) << "a crashed player does nothing";
    EXPECT_EQ(klavesnice.Pocet, 1) << "nor reads a key";
}

// Two snakes with only one way out, into the same cell: the earlier in the chain takes it.
TEST_F(THadTest, RaceForOneCellIsWonByTheEarlierInTheChain)
{
    // Both snakes are walled in except toward (11, 10), so only the order in the chain decides
    // which one reaches it.
    for (bool levyPrvni : {true, false}) {
        SCOPED_TRACE(levyPrvni ? "left one first" : "right one first");
        mapa.Vycisti(0);
        mapa.VytvorOkraj(BarvaOkraje);
        udaje.SetBody(0);
        auto levy = Had<TCPU2>(10, 10, 1, 0, 0);
        auto pravy = Had<TCPU2>(12, 10, 2, 0, 2);
        for (auto [x, y] : {std::pair{9, 10}, {10, 9}, {10, 11}, {13, 10}, {12, 9}, {12, 11}})
            mapa.Nastav(x, y, 2);
        TCPU2* vitez = levyPrvni ? levy.get() : pravy.get();
        TCPU2* porazeny = levyPrvni ? pravy.get() : levy.get();
        // Moving the unique_ptr keeps the object in place, so porazeny still points at the loser
        // inside the chain.
        vitez->Dalsi = levyPrvni ? std::move(pravy) : std::move(levy);

        Tik(*vitez);
        EXPECT_EQ(Obraz(11, 10), vitez->Barva + vitez->Smer + 1);
        EXPECT_EQ(vitez->X, 11);
        EXPECT_EQ(porazeny->Smer, Opacny[levyPrvni ? 2 : 0] + 4) << "crashed, now vanishing";
        // The loser's crash adds 20 points.
        EXPECT_EQ(udaje.Body, 20);
    }
}

// A trail through every corner both ways round, cut after a given number of steps.
const std::uint8_t Trasa[] = {0, 0, 1, 1, 2, 2, 1, 0, 0, 0, 3, 3, 3, 3, 2, 2, 3, 0, 0, 0, 1, 1};

class MizeniTest : public HadFixture, public testing::WithParamInterface<int> {};

TEST_P(MizeniTest, ComputerSnakeOfNCellsVanishesInHalfNTicksLeavingItsKnot)
{
    const int kroku = GetParam();
    const int n = kroku + 1;
    auto had = Had<RizenyHad>(20, 20, 6, 0, 0);
    // The snake follows the first kroku directions of Trasa, so its length is n = kroku + 1 cells.
    had->smery.assign(Trasa, Trasa + kroku);
    for (int i = 0; i < kroku; ++i) Tik(*had);
    ASSERT_EQ(udaje.Body, 0) << "the trail must not crash early";
    const auto [wx, wy] = Vpredu(*had);
    // Putting a wall on the cell ahead makes the next tick a crash, whatever length was reached.
    mapa.Nastav(wx, wy, 3);
    Tik(*had);
    ASSERT_GE(had->Smer, 4);
    ASSERT_LE(had->Smer, 7);
    EXPECT_EQ(udaje.Body, 20);

    // A palette owns the eleven codes Barva to Barva + 10, so counting that range counts this
    // snake's pieces.
    auto kusu = [&] {
        int pocet = 0;
        for (int x = 0; x < SIRKA; ++x)
            for (int y = 0; y < VYSKA; ++y)
                pocet += mapa.Data(x, y) >= had->Barva && mapa.Data(x, y) < had->Barva + 11;
        return pocet;
    };
    ASSERT_EQ(kusu(), n);
    int tiku = 0;
    // The limit of 100 only stops the loop if the walk never ends.
    while (had->Smer != 255 && tiku < 100) {
        const int pred = kusu();
        Tik(*had);
        ++tiku;
        EXPECT_GE(kusu(), pred - 2) << "at most two cells a tick";
    }
    // For example, 22 steps give n = 23 and 12 ticks, while 0 steps give n = 1 and 1 tick.
    EXPECT_EQ(tiku, (n + 1) / 2);
    EXPECT_EQ(kusu(), 1);
    EXPECT_EQ(Obraz(20, 20), had->Barva) << "the knot stays";
    EXPECT_EQ(udaje.Mrtvych, 1);
    EXPECT_EQ(okno.panely[2], "HADŮ:  1/2");
    EXPECT_EQ(udaje.Body, 20) << "not the last one";
    const auto obraz = okno.obrazovka;
    Tik(*had);
    EXPECT_EQ(okno.obrazovka, obraz);
    EXPECT_EQ(udaje.Mrtvych, 1) << "counted once";
}

// 0 steps: a crash on the very first step, the knot being the head.
INSTANTIATE_TEST_SUITE_P(Delky, MizeniTest, testing::Values(0, 1, 2, 21, 22));

TEST_F(THadTest, LastSnakeToVanishEndsPlayWhileTheRestStillStep)
{
    // With one snake in the level, this crash is the last one.
    udaje.SetHadu(1);
    udaje.SetHraje(true);
    auto posledni = Had<RizenyHad>(20, 20, 1, 0, 0);
    posledni->Dalsi = Had<TCPU2>(40, 10, 2, 0, 3);
    const THad& za = *posledni->Dalsi;
    mapa.Nastav(21, 20, 2);
    // The wall at (21, 20) stops the first step, but play goes on until the vanishing walk has
    // finished.
    Tik(*posledni); // crashes on its first step
    EXPECT_TRUE(udaje.Hraje);
    Tik(*posledni); // the walk reads the knot
    EXPECT_EQ(posledni->Smer, 255);
    EXPECT_EQ(udaje.Mrtvych, 1);
    // The score is 20 for the crash plus 1000 once the last snake has vanished, a bonus that the
    // earlier vanishing test, which was not the last snake, does not get.
    EXPECT_EQ(udaje.Body, 1020);
    EXPECT_FALSE(udaje.Hraje);
    // The snake behind started at Y 10 facing down, so two ticks bring it to 12.
    EXPECT_EQ(za.Y, 12) << "the snake behind took its step in that tick too";
}

} // namespace
} // namespace kolvar::test
