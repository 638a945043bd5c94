// Whole games through the real rules: a new game, levels won and lost, the end of a game,
// cancelling, and the draws of a level set-up.
#include "HraFixture.h"
#include "ObrazTop.h"
#include "SkriptHry.h"

#include "snakes/TCPU1.h"
#include "snakes/TCPU2.h"
#include "snakes/TCPU3.h"
#include "snakes/THrac.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace kolvar::test {
namespace {

// Windows virtual-key codes of the left, up and right arrows, as passed to FormKeyDown.
constexpr std::uint16_t VLEVO = 37, NAHORU = 38, VPRAVO = 39;
// The cell the scripted player start lands on in every level these tests set up.
const std::pair<int, int> START_HRACE{10, 18};

// Each test starts with two maps in the data folder, UROVEN1.MAP naming UROVEN2.MAP as its next
// map and UROVEN2.MAP naming none. They are written before Vytvor so that FormCreate finds them.
class HraTest : public HraFixture {
protected:
    HraTest()
    {
        adresar.Zapis("UROVEN1.MAP", MapaSouboru(Arena, "UROVEN2.MAP"));
        adresar.Zapis("UROVEN2.MAP", MapaSouboru(Arena));
        Vytvor();
    }

    void Tiky(int n)
    {
        // Each call of GameTimerTimer stands for one tick. The tests call it directly, whether or
        // not the fake window has the game timer on.
        for (int i = 0; i < n; ++i) hra.GameTimerTimer();
    }

    // A new game whose player starts at (10, 18) and sets off to the right; the computer snakes
    // sit in the pockets and crash on their second step. After this the first step is due.
    void NovaHraARozjezd()
    {
        // The draws are queued before the click because the level set-up inside menuNovaClick uses
        // them up at once.
        SkriptUrovne(nahoda, START_HRACE, VKapsach(2));
        hra.menuNovaClick();
        // The arrow is only queued; the next tick turns the snake from 255 to direction 0 without
        // moving it, as the first test traces.
        hra.FormKeyDown(VPRAVO);
        Tiky(1);
    }

    // KOLVAR.TOP with five entries of the given scores and empty names.
    void TabulkaSBody(std::int32_t body)
    {
        // Five rows of 268 bytes. In each row the first 256 bytes are left zero, then comes a
        // 4-byte score at offset 256 and an 8-byte double at offset 260, which ends the row
        // exactly.
        std::vector<unsigned char> data(1340, 0);
        for (int i = 0; i < 5; ++i) {
            std::memcpy(&data[268 * i + 256], &body, 4);
            const double datum = 45000.0;
            std::memcpy(&data[268 * i + 260], &datum, 8);
        }
        hrac.Zapis("KOLVAR.TOP", data);
    }

    // The state both a finished and a cancelled game leave: game timer off, attract-mode timer on,
    // editor and first-map loading enabled, Zrušit disabled, the key queue off and no snake chain.
    void OcekavejStavPoHre()
    {
        EXPECT_FALSE(okno.Timer(Casovac::GameTimer));
        EXPECT_TRUE(okno.Timer(Casovac::DemoTimer));
        EXPECT_TRUE(okno.Povoleno(Polozka::menuEditor));
        EXPECT_TRUE(okno.Povoleno(Polozka::menuNacistPrvni));
        EXPECT_FALSE(okno.Povoleno(Polozka::menuZrusit));
        EXPECT_FALSE(hra.Klavesnice->Povoleno);
        EXPECT_EQ(hra.Hrac, nullptr);
    }
};

TEST_F(HraTest, NewGameSetsCountersAndWaitsForTheFirstArrow)
{
    SkriptUrovne(nahoda, START_HRACE, VKapsach(2));
    hra.menuNovaClick();

    EXPECT_EQ(okno.panely, (std::array<std::string, 4>{"ÚROVEŇ - MAPA:  0 - UROVEN1.MAP",
                                                       "ŽIVOTŮ:  5", "HADŮ:  2/2", "BODŮ:  0"}));
    EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
    EXPECT_FALSE(okno.Timer(Casovac::DemoTimer));
    EXPECT_TRUE(okno.Povoleno(Polozka::menuZrusit));
    EXPECT_FALSE(okno.Povoleno(Polozka::menuNacistPrvni));
    EXPECT_FALSE(okno.Povoleno(Polozka::menuEditor));
    EXPECT_TRUE(hra.Klavesnice->Povoleno);

    // The arguments the core passed to the random source, in order: two for the player's start,
    // six for each computer snake (the same six fields a script queues: kind, intelligence,
    // palette, x, y, direction), then three for each of the 20 rings.
    std::vector<int> dotazy{60, 36};
    for (int i = 0; i < 2; ++i) dotazy.insert(dotazy.end(), {10, 256, 9, 60, 36, 4});
    for (int i = 0; i < 20; ++i) dotazy.insert(dotazy.end(), {60, 36, 30});
    EXPECT_EQ(nahoda.dotazy, dotazy);

    ASSERT_NE(dynamic_cast<THrac*>(hra.Hrac.get()), nullptr);
    // The player's colour is 8, the palette-0 value of palette × 11 + 8. Direction 255 means it
    // waits for an arrow.
    EXPECT_EQ(hra.Hrac->Barva, 8);
    EXPECT_EQ(hra.Hrac->Inteligence, 242);
    EXPECT_EQ(hra.Hrac->Smer, 255);
    THad* prvni = hra.Hrac->Dalsi.get();
    ASSERT_NE(dynamic_cast<TCPU2*>(prvni), nullptr);
    // 41 is palette 3 in the same palette × 11 + 8 scheme. It is also the knot colour the later
    // tests look for at (50, 4).
    EXPECT_EQ(prvni->Barva, 8 + 11 * 3);
    EXPECT_EQ(prvni->Inteligence, 100);
    EXPECT_EQ(prvni->Smer, 0);
    // Exactly two computer snakes follow the player in the chain.
    ASSERT_NE(prvni->Dalsi, nullptr);
    EXPECT_EQ(prvni->Dalsi->Dalsi, nullptr);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(hra.Mapa->Data(5, 2 + i), Bonus200);

    // Nothing moves until an arrow; a key that is not an arrow uses up a tick.
    const auto deska = hra.Mapa->Pole;
    Tiky(3);
    // 'A' is not an arrow, yet it still takes the next tick. VPRAVO is only acted on in the tick
    // after that.
    hra.FormKeyDown('A');
    hra.FormKeyDown(VPRAVO);
    Tiky(1);
    EXPECT_EQ(hra.Hrac->Smer, 255);
    Tiky(1);
    EXPECT_EQ(hra.Hrac->Smer, 0);
    // Turning alone changes nothing on the board; the step comes one tick later and earns one
    // point.
    EXPECT_EQ(hra.Mapa->Pole, deska);
    Tiky(1);
    EXPECT_EQ(hra.Hrac->X, 11);
    EXPECT_EQ(okno.panely[3], "BODŮ:  1");
}

TEST_F(HraTest, TheKindOfEachComputerSnakeFollowsItsFirstDraw)
{
    auto hadi = VKapsach(3);
    // Only the first draw of each snake differs here: 5 gives TCPU1, 7 gives TCPU2 and 8 gives
    // TCPU3.
    hadi[0].druh = 5;
    hadi[1].druh = 7;
    hadi[2].druh = 8;
    SkriptUrovne(nahoda, START_HRACE, hadi);
    hra.Udaje->SetHadu(3);
    hra.Udaje->SetMapa("UROVEN1.MAP");
    // Setting Hraje to true is what builds the level here; no menu click is involved, and the
    // chain exists right after.
    hra.Udaje->SetHraje(true);
    THad* h = hra.Hrac->Dalsi.get();
    EXPECT_NE(dynamic_cast<TCPU1*>(h), nullptr);
    EXPECT_NE(dynamic_cast<TCPU2*>(h->Dalsi.get()), nullptr);
    EXPECT_NE(dynamic_cast<TCPU3*>(h->Dalsi->Dalsi.get()), nullptr);
}

TEST_F(HraTest, LevelWonShowsTheMessageThenAdvancesLevelSnakesAndMap)
{
    NovaHraARozjezd();
    // After three steps the score is 3 for the steps, 20 for each crashed computer snake and 1000
    // for the level: 1043, the value the panel shows after the next tick.
    Tiky(3); // the player steps; the computer snakes step, crash, vanish
    EXPECT_FALSE(hra.Udaje->Hraje);
    EXPECT_EQ(hra.Udaje->Body, 3 + 2 * 20 + 1000);
    EXPECT_EQ(hra.Mapa->Data(50, 4), 8 + 11 * 3) << "the knot stays";
    EXPECT_EQ(hra.Mapa->Data(51, 4), 0);

    SkriptUrovne(nahoda, START_HRACE, VKapsach(3));
    std::string behemZpravy;
    // behemModalu runs while the message box is up. It shows that the panels still describe level
    // 0 at that moment.
    okno.behemModalu = [&] { behemZpravy = okno.panely[0]; };
    Tiky(1);
    EXPECT_EQ(okno.zpravy, (std::vector<std::string>{"Připrav se na další úroveň !"}));
    EXPECT_EQ(behemZpravy, "ÚROVEŇ - MAPA:  0 - UROVEN1.MAP");
    EXPECT_EQ(okno.panely, (std::array<std::string, 4>{"ÚROVEŇ - MAPA:  1 - UROVEN2.MAP",
                                                       "ŽIVOTŮ:  5", "HADŮ:  3/3", "BODŮ:  1043"}));
    EXPECT_TRUE(hra.Udaje->Hraje);
    EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
    EXPECT_EQ(hra.Hrac->Smer, 255) << "a new level waits for the first arrow";
    EXPECT_EQ(hra.Mapa->Data(50, 4), 41) << "the new snake's knot";
}

TEST_F(HraTest, WithoutANextMapTheSameMapIsPlayedWithOneSnakeMore)
{
    // The first map is rewritten without a next map, so a won level reloads UROVEN1.MAP while the
    // level and snake counts still go up.
    adresar.Zapis("UROVEN1.MAP", MapaSouboru(Arena));
    NovaHraARozjezd();
    Tiky(3);
    SkriptUrovne(nahoda, START_HRACE, VKapsach(3));
    Tiky(1);
    EXPECT_EQ(hra.Udaje->MapaUrovne, "UROVEN1.MAP");
    EXPECT_EQ(hra.Udaje->Uroven, 1);
    EXPECT_EQ(hra.Udaje->Hadu, 3);
}

// The next map as a map drawn elsewhere names it: looked for in the player's folder, then in
// the data folder, then in either by a name that differs only in letter case; never outside.
TEST_F(HraTest, NextMapIsFoundInThePlayersFolderFirstThenIgnoringCase)
{
    auto sZnackou = [](int barva) {
        return MapaSouboru(
            [barva](int x, int y) { return x == 30 && y == 30 ? barva : Arena(x, y); });
    };
    // The data folder's UROVEN2.MAP has 5 at (30, 30). The player's own copy, written per case,
    // has 6 there, so the marker tells which file was loaded.
    adresar.Zapis("UROVEN2.MAP", sZnackou(5));
    struct Pripad {
        std::string dalsi;
        bool vlastni; // the player has a UROVEN2.MAP of his own
        std::string mapa;
        int znacka;
    };
    // The last case reaches the data folder's UROVEN2.MAP through its parent directory. It is not
    // followed: the level counter still moves to 1, but UROVEN1.MAP is played again and no error
    // box is shown.
    const Pripad pripady[] = {
        {"UROVEN2.MAP", false, "UROVEN2.MAP", 5},
        {"uroven2.map", false, "UROVEN2.MAP", 5},
        {"UROVEN2.MAP", true, "UROVEN2.MAP", 6},
        {"Uroven2.Map", true, "UROVEN2.MAP", 6},
        {"../" + std::filesystem::path(adresar.Cesta()).parent_path().filename().string() +
             "/UROVEN2.MAP",
         false, "UROVEN1.MAP", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.dalsi + (p.vlastni ? " (own)" : ""));
        adresar.Zapis("UROVEN1.MAP", MapaSouboru(Arena, p.dalsi));
        // The player's copy from an earlier case is removed first so that only cases marked
        // vlastni see it.
        std::filesystem::remove(hrac / "UROVEN2.MAP");
        if (p.vlastni) hrac.Zapis("UROVEN2.MAP", sZnackou(6));
        NovaHraARozjezd();
        Tiky(3);
        SkriptUrovne(nahoda, START_HRACE, VKapsach(3));
        Tiky(1);
        EXPECT_EQ(hra.Udaje->Uroven, 1);
        EXPECT_EQ(hra.Udaje->MapaUrovne, p.mapa);
        EXPECT_EQ(hra.Mapa->Data(30, 30), p.znacka);
        EXPECT_TRUE(okno.chyby.empty());
        // Cancelling ends the game so that the next case starts a new one from level 0.
        hra.menuZrusitClick();
    }
}

TEST_F(HraTest, LostLifeRestartsTheSameLevelWithAllItsSnakes)
{
    NovaHraARozjezd();
    // This tick takes the first step to x 11. The reversal on the next tick runs the head back
    // into the body.
    Tiky(1);
    hra.FormKeyDown(VLEVO); // straight back into its own body
    Tiky(1);
    EXPECT_FALSE(hra.Udaje->Hraje);
    EXPECT_EQ(hra.Udaje->Zivoty, 4);
    EXPECT_EQ(hra.Mapa->Data(11, 18), 8) << "the reversed head became a knot and stays";

    SkriptUrovne(nahoda, START_HRACE, VKapsach(2));
    Tiky(1);
    EXPECT_EQ(okno.zpravy, (std::vector<std::string>{"Zbývají ti 4 životy !"}));
    EXPECT_EQ(hra.Udaje->Uroven, 0);
    EXPECT_EQ(hra.Udaje->MapaUrovne, "UROVEN1.MAP");
    EXPECT_EQ(okno.panely[2], "HADŮ:  2/2");
    // The lost level's points stay: one step and 20 for each of the two computer snakes that
    // crashed in their pockets, but no 1000, since the level was lost.
    EXPECT_EQ(hra.Udaje->Body, 1 + 2 * 20);
    EXPECT_EQ(hra.Mapa->Data(11, 18), 0) << "the map was read anew";
    EXPECT_EQ(hra.Mapa->Data(10, 18), 8);
    EXPECT_NE(hra.Hrac->Dalsi->Dalsi, nullptr);
}

TEST_F(HraTest, CrashInTheTickTheLastSnakeVanishes)
{
    struct Pripad {
        int zivoty;
        bool dalsiUroven;
    };
    // In both cases the player crashes in the tick in which the computer snakes finish vanishing.
    // A life is always taken, but with lives left the level counts as won.
    for (const Pripad p : {Pripad{2, true}, Pripad{1, false}}) {
        SCOPED_TRACE(p.zivoty);
        okno.zpravy.clear();
        okno.dialogy.clear();
        NovaHraARozjezd();
        // With one life the crash ends the game. With two the player goes on to level 1 with one
        // life.
        hra.Udaje->SetZivoty(p.zivoty);
        Tiky(2);
        hra.FormKeyDown(VLEVO);
        Tiky(1); // the player crashes first, then both computer snakes finish vanishing
        EXPECT_EQ(hra.Udaje->Mrtvych, 2);
        EXPECT_EQ(hra.Udaje->Zivoty, p.zivoty - 1);
        if (p.dalsiUroven) SkriptUrovne(nahoda, START_HRACE, VKapsach(3));
        // The answer for the name box, used only when the game ends and no KOLVAR.TOP exists yet
        // in the player's folder.
        okno.odpovediVstupu.push_back("Hráč");
        Tiky(1);
        if (p.dalsiUroven) {
            EXPECT_EQ(okno.zpravy, (std::vector<std::string>{"Připrav se na další úroveň !"}));
            EXPECT_EQ(hra.Udaje->Uroven, 1);
        } else {
            OcekavejStavPoHre();
            EXPECT_TRUE(okno.zpravy.empty());
            EXPECT_EQ(okno.dialogy, (std::vector<Dialog>{Dialog::TopForm}));
        }
        hra.menuZrusitClick();
    }
}

TEST_F(HraTest, GameOverAsksForANameOnlyForAScoreThatEntersTheTable)
{
    struct Pripad {
        std::int32_t vTabulce;
        std::optional<std::string> jmeno;
        bool tabulka;
    };
    // A table of zeros lets the score of 1 in; an empty answer cancels the name box, so no table
    // is shown; a table of 1,000,000 keeps the score out, so no box is asked for.
    for (const Pripad& p : {Pripad{0, "Hráč", true}, Pripad{0, std::nullopt, false},
                            Pripad{1'000'000, "Hráč", false}}) {
        SCOPED_TRACE(p.vTabulce);
        TabulkaSBody(p.vTabulce);
        okno.zpravy.clear();
        okno.dialogy.clear();
        okno.vstupy.clear();
        okno.odpovediVstupu = {p.jmeno};
        NovaHraARozjezd();
        hra.Udaje->SetZivoty(1);
        Tiky(1);
        hra.FormKeyDown(VLEVO);
        Tiky(1);
        // The check runs inside every modal box shown at the end: the attract mode is already on
        // behind it.
        okno.behemModalu = [&] {
            EXPECT_TRUE(okno.Timer(Casovac::DemoTimer)) << "attract mode behind";
        };
        Tiky(1);
        okno.behemModalu = nullptr;
        OcekavejStavPoHre();
        // The name box appears only when the score enters the table, whether or not it is then
        // answered.
        EXPECT_EQ(okno.vstupy.size(), p.vTabulce == 0 ? 1u : 0u);
        if (p.tabulka) {
            EXPECT_EQ(okno.dialogy, (std::vector<Dialog>{Dialog::TopForm}));
            EXPECT_TRUE(okno.zpravy.empty());
        } else {
            EXPECT_TRUE(okno.dialogy.empty());
            EXPECT_EQ(okno.zpravy, (std::vector<std::string>{"Tak to je konec, přátelé ..."}));
        }
    }
}

// A player's first game: no table and no folder of his own yet. The end asks for the name
// without any box and makes both; nothing is written into the data folder.
TEST_F(HraTest, FirstGameOverMakesThePlayersFolderAndTable)
{
    hra.FormClose();
    // The trailing slash matters because the table's path is built by adding the file name to this
    // string.
    const std::string slozka = hrac / "domov/kolvar/";
    hra.FormCreate(adresar.Cesta(), slozka);
    okno.odpovediVstupu = {"Hráč"};
    NovaHraARozjezd();
    // Starting a game creates no folder yet; only the end of the game does.
    EXPECT_FALSE(std::filesystem::exists(hrac / "domov"));
    hra.Udaje->SetZivoty(1);
    Tiky(1);
    hra.FormKeyDown(VLEVO);
    // The first tick crashes the player into its own body; the second ends the game and writes the
    // table.
    Tiky(2);
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_EQ(okno.vstupy.size(), 1u);
    EXPECT_EQ(okno.dialogy, (std::vector<Dialog>{Dialog::TopForm}));
    const auto tabulka = DocasnyAdresar::PrectiCestu(slozka + "KOLVAR.TOP");
    ASSERT_EQ(tabulka.size(), 1340u);
    EXPECT_EQ(JmenoVObrazu(tabulka, 1), "Hr\xE1\xE8");
    std::vector<std::string> data;
    for (const auto& f : std::filesystem::directory_iterator(adresar.Cesta()))
        data.push_back(f.path().filename().string());
    std::sort(data.begin(), data.end());
    // Only the two maps are in the data folder, so the table was written nowhere but the player's
    // folder.
    EXPECT_EQ(data, (std::vector<std::string>{"UROVEN1.MAP", "UROVEN2.MAP"}));
}

TEST_F(HraTest, CancelShowsNothingAndKeepsTheCounters)
{
    NovaHraARozjezd();
    Tiky(2);
    const auto panely = okno.panely;
    const auto zpravy = okno.zpravy.size();
    hra.menuZrusitClick();
    OcekavejStavPoHre();
    EXPECT_EQ(okno.zpravy.size(), zpravy);
    EXPECT_TRUE(okno.dialogy.empty());
    EXPECT_TRUE(okno.vstupy.empty());
    EXPECT_EQ(okno.panely, panely);
    // Only the timer stops; Hraje stays true. That is why OcekavejStavPoHre does not check the
    // flag.
    EXPECT_TRUE(hra.Udaje->Hraje) << "cancel stops the timer, not the flag";
    hra.FormKeyDown(VPRAVO);
    // The keyboard is off after cancelling, so the arrow is not queued.
    EXPECT_EQ(hra.Klavesnice->Pocet, 0);
}

TEST_F(HraTest, NewGameDuringAGameStartsLevelZeroAtOnce)
{
    NovaHraARozjezd();
    Tiky(3);
    SkriptUrovne(nahoda, START_HRACE, VKapsach(3));
    Tiky(1);
    ASSERT_EQ(hra.Udaje->Uroven, 1);
    SkriptUrovne(nahoda, START_HRACE, VKapsach(2));
    // The new game starts during level 1 and, within the click itself, shows level 0 with two
    // snakes and a waiting player.
    hra.menuNovaClick();
    EXPECT_EQ(okno.panely, (std::array<std::string, 4>{"ÚROVEŇ - MAPA:  0 - UROVEN1.MAP",
                                                       "ŽIVOTŮ:  5", "HADŮ:  2/2", "BODŮ:  0"}));
    EXPECT_EQ(hra.Hrac->Smer, 255);
}

TEST_F(HraTest, RingsAreDrawnAgainUntilTheyLandOnAFreeCell)
{
    // As everywhere in these scripts, a coordinate is queued one less than the cell it lands on.
    nahoda.Pridej({START_HRACE.first - 1, START_HRACE.second - 1});
    for (const auto& h : VKapsach(2))
        nahoda.Pridej({h.druh, h.inteligence, h.paleta - 1, h.x - 1, h.y - 1, h.smer});
    // A wall, the player's knot, a computer snake's knot, then a free cell; then a ring on a ring.
    nahoda.Pridej({45 - 1, 10 - 1, 10 - 1, 18 - 1, 50 - 1, 4 - 1, 5 - 1, 2 - 1, 29});
    // A ring landing on an earlier ring is not drawn again. Its 20 replaces the first ring's
    // content at (5, 2).
    nahoda.Pridej({5 - 1, 2 - 1, 20});
    // Eighteen more rings make 20 in all.
    for (int i = 0; i < 18; ++i) nahoda.Pridej({6 - 1, 2 + i - 1, 0});
    hra.menuNovaClick();
    EXPECT_EQ(hra.Mapa->Data(45, 10), 7);
    EXPECT_EQ(hra.Mapa->Data(10, 18), 8);
    EXPECT_EQ(hra.Mapa->Data(50, 4), 41);
    EXPECT_EQ(hra.Mapa->Data(5, 2), Bonus500) << "the later ring replaces the earlier";
    // Every queued value was used, so no cell was drawn more or fewer times than scripted.
    EXPECT_TRUE(nahoda.hodnoty.empty());
}

TEST_F(HraTest, ALevelWithoutRoomForThePlayerIsReportedAndCancelled)
{
    // Every cell holds 3, so no snake can be placed. The error is shown once and the game is left
    // in the after-game state.
    adresar.Zapis("UROVEN1.MAP", MapaSouboru([](int, int) { return 3; }));
    nahoda.nulyPoKonci = true;
    hra.menuNovaClick();
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_NE(okno.chyby[0].find("chyba 1008."), std::string::npos);
    OcekavejStavPoHre();
}

TEST_F(HraTest, ALevelWithRoomForThePlayerAloneIsReportedAndCancelled)
{
    // One plus-shaped pocket in solid wall: the player fits, no computer snake does.
    adresar.Zapis("UROVEN1.MAP", MapaSouboru([](int x, int y) {
                      return std::abs(x - 30) + std::abs(y - 18) <= 1 ? 0 : 3;
                  }));
    // The player takes the pocket's centre. After that no cell is free for any computer snake.
    nahoda.Pridej({30 - 1, 18 - 1});
    nahoda.nulyPoKonci = true;
    hra.menuNovaClick();
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_NE(okno.chyby[0].find("chyba 1008."), std::string::npos);
    OcekavejStavPoHre();
    // A stray tick after the cancel neither wins nor loses the level.
    hra.GameTimerTimer();
    EXPECT_TRUE(okno.zpravy.empty()) << "no level is won or lost";
}

TEST_F(HraTest, ASnakeWithoutRoomIsMissingFromThatLevelStartOnly)
{
    // Level 0 has one pocket: the second computer snake finds no room. Whether the level is won
    // or lost, its next start asks for the full number again.
    struct Pripad {
        bool vyhra;
        int uroven;
        int hadu;
    };
    for (const Pripad p : {Pripad{true, 1, 3}, Pripad{false, 0, 2}}) {
        SCOPED_TRACE(p.vyhra);
        okno.chyby.clear();
        adresar.Zapis("UROVEN1.MAP",
                      MapaSouboru([](int x, int y) { return x >= 45 && y > 5 ? 7 : Arena(x, y); },
                                  "UROVEN2.MAP"));
        nahoda.Pridej({START_HRACE.first - 1, START_HRACE.second - 1});
        const PocitacovyHad h = VKapsach(1)[0];
        nahoda.Pridej({h.druh, h.inteligence, h.paleta - 1, h.x - 1, h.y - 1, h.smer});
        // The second snake's kind, intelligence and palette draws. Only its position is then
        // drawn, PokusuUmisteni times, always onto a wall, and no direction draw follows.
        nahoda.Pridej({6, 100, 2});
        for (int i = 0; i < THad::PokusuUmisteni; ++i) nahoda.Pridej({50 - 1, 20 - 1}); // a wall
        for (int i = 0; i < 20; ++i) nahoda.Pridej({5 - 1, 2 + i - 1, 0});
        hra.menuNovaClick();
        hra.FormKeyDown(VPRAVO);
        Tiky(1);
        ASSERT_EQ(okno.chyby.size(), 1u);
        EXPECT_NE(okno.chyby[0].find("chyba 1008."), std::string::npos);
        // The level runs with the one snake that fitted and counts it as the full number.
        EXPECT_EQ(okno.panely[2], "HADŮ:  1/1");

        if (p.vyhra) {
            Tiky(3);
        } else {
            Tiky(1);
            hra.FormKeyDown(VLEVO);
            Tiky(1);
            // After the loss the map is made roomy again, so that the restart of level 0 can place
            // both snakes.
            adresar.Zapis("UROVEN1.MAP", MapaSouboru(Arena, "UROVEN2.MAP"));
        }
        ASSERT_FALSE(hra.Udaje->Hraje);
        // The win case needs three snakes for level 1; the loss case needs two for level 0.
        SkriptUrovne(nahoda, START_HRACE, VKapsach(p.hadu));
        Tiky(1);
        EXPECT_EQ(hra.Udaje->Uroven, p.uroven);
        EXPECT_EQ(hra.Udaje->Hadu, p.hadu);
        EXPECT_EQ(okno.panely[2],
                  "HADŮ:  " + std::to_string(p.hadu) + "/" + std::to_string(p.hadu));
        int hadu = 0;
        for (THad* had = hra.Hrac->Dalsi.get(); had; had = had->Dalsi.get()) ++hadu;
        EXPECT_EQ(hadu, p.hadu);
        EXPECT_TRUE(nahoda.hodnoty.empty());
    }
}

TEST_F(HraTest, PauseStopsTheGameAndItsKeysUntilResumed)
{
    // With no game running the command does nothing, and the menu item stays disabled.
    hra.menuPauzaClick(); // no game: nothing to pause
    EXPECT_FALSE(hra.Pauza);
    EXPECT_FALSE(okno.Povoleno(Polozka::menuPauza));

    NovaHraARozjezd();
    EXPECT_TRUE(okno.Povoleno(Polozka::menuPauza));
    Tiky(1);
    // The position after one step, to show that resuming carries on from the same cell.
    const int x = hra.Hrac->X;
    hra.menuPauzaClick();
    EXPECT_TRUE(hra.Pauza);
    EXPECT_FALSE(okno.Timer(Casovac::GameTimer));
    EXPECT_TRUE(okno.Zaskrtnuto(Polozka::menuPauza));
    EXPECT_EQ(okno.poznamka, "PAUZA");
    const auto panely = okno.panely;
    hra.FormKeyDown(NAHORU); // not queued: it would turn the snake on resuming
    EXPECT_EQ(hra.Klavesnice->Pocet, 0);
    hra.AplikaceNeaktivni(); // losing the focus again keeps the pause
    EXPECT_TRUE(hra.Pauza);

    hra.menuPauzaClick();
    EXPECT_FALSE(hra.Pauza);
    EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
    EXPECT_FALSE(okno.Zaskrtnuto(Polozka::menuPauza));
    EXPECT_EQ(okno.poznamka, "");
    EXPECT_EQ(okno.panely, panely);
    Tiky(1);
    // The arrow pressed during the pause was dropped, so the snake keeps going right.
    EXPECT_EQ(hra.Hrac->Smer, 0);
    EXPECT_EQ(hra.Hrac->X, x + 1);

    // The program losing the focus pauses a running game by itself.
    hra.AplikaceNeaktivni();
    EXPECT_TRUE(hra.Pauza);
    EXPECT_FALSE(okno.Timer(Casovac::GameTimer));
    hra.menuZrusitClick();
    EXPECT_FALSE(okno.Povoleno(Polozka::menuPauza));
    hra.AplikaceNeaktivni(); // no game
    EXPECT_FALSE(hra.Pauza);
    EXPECT_EQ(okno.poznamka, "");
}

// A new game or Zrušit ends a pause; the marks leave the game as it was; a dialog of the game
// pauses a running game, which stays paused after it.
TEST_F(HraTest, MenuCommandsAndDialogsLeaveOrGiveThePause)
{
    // What each command leaves: a running game, a paused one, or no game.
    enum class Po { Bezi, Pauza, Konec };
    struct Pripad {
        const char* prikaz;
        void (TMainForm::*handler)();
        bool pauzaPredem;
        Po po;
        bool dialog;
    };
    // Nová ends the pause with a fresh game; Zrušit ends the game; Hudba and Zvuky keep whatever
    // state there was; each of the three dialogs leaves the game paused, even if it was running
    // before.
    const Pripad pripady[] = {
        {"Nová", &TMainForm::menuNovaClick, true, Po::Bezi, false},
        {"Zrušit", &TMainForm::menuZrusitClick, true, Po::Konec, false},
        {"Hudba", &TMainForm::menuHudbaClick, true, Po::Pauza, false},
        {"Hudba", &TMainForm::menuHudbaClick, false, Po::Bezi, false},
        {"Zvuky", &TMainForm::menuZvukyClick, true, Po::Pauza, false},
        {"Zvuky", &TMainForm::menuZvukyClick, false, Po::Bezi, false},
        {"Nejlepší hráči", &TMainForm::menuNejlepsiHraciClick, true, Po::Pauza, true},
        {"Nejlepší hráči", &TMainForm::menuNejlepsiHraciClick, false, Po::Pauza, true},
        {"Pravidla hry", &TMainForm::menuPravidlaHryClick, true, Po::Pauza, true},
        {"Pravidla hry", &TMainForm::menuPravidlaHryClick, false, Po::Pauza, true},
        {"O hře", &TMainForm::menuOHreKOLVARClick, true, Po::Pauza, true},
        {"O hře", &TMainForm::menuOHreKOLVARClick, false, Po::Pauza, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.prikaz) + (p.pauzaPredem ? ", paused" : ", running"));
        NovaHraARozjezd();
        if (p.pauzaPredem) hra.menuPauzaClick();
        ASSERT_EQ(hra.Pauza, p.pauzaPredem);
        // Nová uses these draws. For the other commands they stay queued and are cleared at the
        // end of the pass.
        SkriptUrovne(nahoda, START_HRACE, VKapsach(2)); // for Nová
        bool beziBehemDialogu = false;
        // The flag stays false in cases with no dialog, since behemModalu is then never called.
        okno.behemModalu = [&] { beziBehemDialogu = okno.Timer(Casovac::GameTimer); };
        (hra.*p.handler)();
        okno.behemModalu = nullptr;
        EXPECT_EQ(okno.dialogy.size(), p.dialog ? 1u : 0u);
        EXPECT_FALSE(beziBehemDialogu) << "the game runs behind a dialog";
        const bool pauza = p.po == Po::Pauza;
        const bool bezi = p.po == Po::Bezi;
        EXPECT_EQ(hra.Pauza, pauza);
        EXPECT_EQ(okno.Zaskrtnuto(Polozka::menuPauza), pauza);
        EXPECT_EQ(okno.poznamka, pauza ? "PAUZA" : "");
        EXPECT_EQ(okno.Timer(Casovac::GameTimer), bezi);
        EXPECT_EQ(hra.Klavesnice->Povoleno, bezi);
        if (pauza) {
            // The player resumes it.
            hra.menuPauzaClick();
            EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
        }
        okno.dialogy.clear();
        nahoda.hodnoty.clear();
        // Each pass ends with no game, so the next NovaHraARozjezd starts from the same state.
        hra.menuZrusitClick();
    }
}

// Out of a game the dialogs pause nothing.
TEST_F(HraTest, DialogsOutsideAGamePauseNothing)
{
    // menuNacistPrvniClick is checked along with the three dialogs.
    for (auto handler : {&TMainForm::menuNejlepsiHraciClick, &TMainForm::menuPravidlaHryClick,
                         &TMainForm::menuOHreKOLVARClick, &TMainForm::menuNacistPrvniClick}) {
        (hra.*handler)();
        EXPECT_FALSE(hra.Pauza);
        EXPECT_EQ(okno.poznamka, "");
        EXPECT_FALSE(okno.Zaskrtnuto(Polozka::menuPauza));
    }
}

TEST_F(HraTest, NewGameStopsTheOldSnakesBeforeTheMapIsRead)
{
    NovaHraARozjezd();
    Tiky(2);
    // A 100-byte file of zeros makes loading fail with error 1003 while the old game's snakes
    // still exist.
    adresar.Zapis("UROVEN1.MAP", std::vector<unsigned char>(100, 0)); // too short to load
    bool bezelCasovac = true;
    okno.behemModalu = [&] {
        // The error box runs a loop of its own, in which running timers go on ticking.
        bezelCasovac = okno.Timer(Casovac::GameTimer);
        // If the game timer were still on, these ticks would move the old snakes while the box is
        // up.
        if (bezelCasovac) Tiky(3);
    };
    SkriptUrovne(nahoda, START_HRACE, {{20, 5}, {20, 25}});
    hra.menuNovaClick();
    okno.behemModalu = nullptr;
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_NE(okno.chyby[0].find("chyba 1003."), std::string::npos);
    EXPECT_FALSE(bezelCasovac);
    // The failed load costs no life. The level still starts, with the player waiting for an arrow
    // and the timer on again.
    EXPECT_EQ(okno.panely[1], "ŽIVOTŮ:  5");
    EXPECT_EQ(hra.Hrac->Smer, 255);
    EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
}

TEST_F(HraTest, AMissingFirstMapIsReportedAndTheLevelIsPlayedOnAnEmptyBoard)
{
    std::filesystem::remove(adresar / "UROVEN1.MAP");
    hra.FormClose();
    // FormCreate runs again, now with no first map to find, so PrvniMapa comes out empty.
    Vytvor();
    EXPECT_EQ(hra.Udaje->PrvniMapa, "");
    SkriptUrovne(nahoda, START_HRACE, {{20, 5}, {20, 25}});
    hra.menuNovaClick();
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_NE(okno.chyby[0].find("chyba 1003."), std::string::npos);
    EXPECT_EQ(okno.panely[0], "ÚROVEŇ - MAPA:  0 - ");
    EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
    // The board keeps a border of 1 and an empty inside, so the level can still be played.
    EXPECT_EQ(hra.Mapa->Data(0, 0), 1);
    EXPECT_EQ(hra.Mapa->Data(30, 30), 0);
}

} // namespace
} // namespace kolvar::test
