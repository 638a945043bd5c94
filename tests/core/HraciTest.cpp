// Whole games of two and four players through the real rules: the start of a level, a crash while
// the others play on, the restart, the win, head-on crashes and the end with its name boxes.
#include "HraFixture.h"
#include "ObrazTop.h"
#include "SkriptHry.h"

#include "scores/TTopForm.h"
#include "snakes/THrac.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <vector>

namespace kolvar::test {
namespace {

constexpr std::uint16_t VPRAVO = 39, VLEVO = 37, NAHORU = 38;
constexpr int KONEC_CHODBY = 52;

// As the arena, but each computer snake starts at (47, 4 + 4k) in a plus-shaped pocket and runs
// right along a corridor to x 52: it crashes on its sixth step, so a level lasts some ten ticks.
int Chodby(int x, int y)
{
    if (x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1) return 1;
    if (x < 45) return 0;
    for (int k = 0; k < 8; ++k) {
        const int cx = 47, cy = 4 + 4 * k;
        if (std::abs(x - cx) + std::abs(y - cy) <= 1) return 0;
        if (y == cy && x > cx && x <= KONEC_CHODBY) return 0;
    }
    return 7;
}

// Where each player's snake starts, far from the others and from the rings at x 5.
constexpr std::array<std::pair<int, int>, MAX_HRACU> Starty{
    {{10, 10}, {10, 20}, {10, 30}, {20, 15}}};

class HraciTest : public HraFixture {
protected:
    HraciTest()
    {
        adresar.Zapis("UROVEN1.MAP", MapaSouboru(Chodby, "UROVEN2.MAP"));
        adresar.Zapis("UROVEN2.MAP", MapaSouboru(Chodby));
        Vytvor();
    }

    // The draws of a level set-up with the snakes of the given players at the given cells.
    void Skript(const std::vector<std::pair<int, int>>& starty, int hadu = 2)
    {
        std::vector<PocitacovyHad> hadi;
        for (int k = 0; k < hadu; ++k) hadi.push_back({47, 4 + 4 * k});
        for (std::size_t i = 0; i + 1 < starty.size(); ++i)
            nahoda.Pridej({starty[i].first - 1, starty[i].second - 1});
        SkriptUrovne(nahoda, starty.back(), hadi);
    }
    void SkriptHracu(const std::vector<int>& hraci)
    {
        std::vector<std::pair<int, int>> starty;
        for (int h : hraci) starty.push_back(Starty[h]);
        Skript(starty);
    }
    static std::vector<int> Vsichni(int hracu)
    {
        std::vector<int> v;
        for (int h = 0; h < hracu; ++h) v.push_back(h);
        return v;
    }

    void NovaHra(int hracu)
    {
        hra.SetPocetHracu(hracu);
        SkriptHracu(Vsichni(hracu));
        hra.menuNovaClick();
    }
    // Every player sets off to the right: the tick that turns them, after which all step.
    void Rozjezd(int hracu)
    {
        for (int h = 0; h < hracu; ++h) hra.KlavesaHrace(h, VPRAVO);
        Tiky(1);
    }
    void Tiky(int n)
    {
        for (int i = 0; i < n; ++i) hra.GameTimerTimer();
    }
    // Ticks until the level has ended; false when it has not within the bound.
    bool DoKonceUrovne()
    {
        for (int i = 0; i < 40 && hra.Udaje->Hraje; ++i) Tiky(1);
        return !hra.Udaje->Hraje;
    }

    // The snake of player h in the level, or nullptr.
    THad* Had(int h) const
    {
        for (THad* had = hra.Hrac.get(); had; had = had->Dalsi.get())
            if (had->CisloHrace == h) return had;
        return nullptr;
    }
    std::int32_t Body(int h) const { return hra.Udaje->BodyHrace(h); }
    std::int32_t Zivoty(int h) const { return hra.Udaje->ZivotyHrace(h); }
    static std::string Text(int h, int zivoty, int body)
    {
        return std::to_string(h + 1) + ": ŽIVOTŮ " + std::to_string(zivoty) + " BODŮ " +
               std::to_string(body);
    }
};

TEST_F(HraciTest, ANewGameOfSeveralPlayersPlacesTheirSnakesAndWaitsForAnyPlayersArrow)
{
    for (int hracu : {2, 4}) {
        SCOPED_TRACE(hracu);
        nahoda.dotazy.clear();
        NovaHra(hracu);

        std::vector<int> dotazy;
        for (int h = 0; h < hracu; ++h) dotazy.insert(dotazy.end(), {60, 36});
        for (int i = 0; i < 2; ++i) dotazy.insert(dotazy.end(), {10, 256, 9, 60, 36, 4});
        for (int i = 0; i < 20; ++i) dotazy.insert(dotazy.end(), {60, 36, 30});
        EXPECT_EQ(nahoda.dotazy, dotazy);
        // Player 1's panels stay; each player has a text of their own.
        EXPECT_EQ(okno.panely[1], "ŽIVOTŮ:  5");
        EXPECT_EQ(okno.panely[3], "BODŮ:  0");
        for (int h = 0; h < MAX_HRACU; ++h)
            EXPECT_EQ(okno.hraci[h], h < hracu ? Text(h, 5, 0) : "") << h;

        // The players' snakes lead the chain in their order, each in its colours and on its
        // queue; the queues of those not playing stay off.
        THad* had = hra.Hrac.get();
        for (int h = 0; h < hracu; ++h, had = had->Dalsi.get()) {
            ASSERT_NE(dynamic_cast<THrac*>(had), nullptr) << h;
            EXPECT_EQ(had->CisloHrace, h);
            EXPECT_EQ(had->Barva, PaletaHrace[h] * 11 + 8);
            EXPECT_EQ(okno.Obrazovka(Starty[h].first, Starty[h].second), had->Barva);
        }
        ASSERT_NE(had, nullptr);
        EXPECT_EQ(had->CisloHrace, -1);
        EXPECT_EQ(had->Dalsi->Dalsi, nullptr);
        for (int h = 0; h < MAX_HRACU; ++h)
            EXPECT_EQ(hra.KlavesniceHrace(h)->Povoleno, h < hracu) << h;

        // Nothing moves until an arrow; then the one who pressed sets off, the others stand
        // until their own arrow, and no player's key turns another's snake.
        const auto deska = hra.Mapa->Pole;
        Tiky(2);
        hra.KlavesaHrace(hracu - 1, VPRAVO);
        Tiky(1);
        EXPECT_EQ(hra.Mapa->Pole, deska);
        Tiky(1);
        EXPECT_EQ(Had(hracu - 1)->X, Starty[hracu - 1].first + 1);
        for (int h = 0; h + 1 < hracu; ++h) {
            EXPECT_EQ(Had(h)->X, Starty[h].first);
            EXPECT_EQ(Had(h)->Smer, SmerNecinny);
        }
        EXPECT_EQ(okno.hraci[hracu - 1], Text(hracu - 1, 5, 1));
        EXPECT_EQ(okno.hraci[0], Text(0, 5, 0));
        EXPECT_EQ(okno.panely[3], "BODŮ:  0");

        hra.FormKeyDown(NAHORU); // player 1's, as the arrows always were
        hra.KlavesaHrace(hracu - 1, NAHORU);
        Tiky(1);
        EXPECT_EQ(Had(0)->Smer, 1) << "turned, still standing";
        EXPECT_EQ(Had(0)->Y, Starty[0].second);
        EXPECT_EQ(Had(hracu - 1)->Smer, 1);
        EXPECT_EQ(Had(hracu - 1)->Y, Starty[hracu - 1].second - 1);
        Tiky(1);
        EXPECT_EQ(Had(0)->Y, Starty[0].second - 1);
        EXPECT_EQ(okno.panely[3], "BODŮ:  1");
        if (hracu > 2) {
            EXPECT_EQ(Had(1)->Smer, SmerNecinny);
        }

        // The pause stops every player's keys.
        hra.menuPauzaClick();
        hra.KlavesaHrace(1, VLEVO);
        EXPECT_EQ(hra.KlavesniceHrace(1)->Pocet, 0);
        hra.menuZrusitClick();
    }

    // A game of one afterwards takes the players' texts away and keeps only player 1's queue on.
    NovaHra(1);
    EXPECT_EQ(okno.hraci, (std::array<std::string, 4>{}));
    EXPECT_EQ(hra.Hrac->Dalsi->CisloHrace, -1);
    EXPECT_FALSE(hra.KlavesniceHrace(1)->Povoleno);
}

TEST_F(HraciTest, OnePlayerCrashesTheOthersPlayOnWinTheLevelAndHeComesBack)
{
    for (int hracu : {2, 4}) {
        SCOPED_TRACE(hracu);
        okno.zpravy.clear();
        NovaHra(hracu);
        Rozjezd(hracu);
        Tiky(1);
        hra.KlavesaHrace(1, VLEVO); // player 2 back into his own body
        Tiky(1);
        EXPECT_TRUE(Had(1)->Narazil);
        EXPECT_EQ(Zivoty(1), 4);
        EXPECT_EQ(okno.hraci[1], Text(1, 4, 1));
        EXPECT_TRUE(hra.Udaje->Hraje);
        EXPECT_TRUE(okno.Timer(Casovac::GameTimer));
        EXPECT_EQ(Had(0)->X, Starty[0].first + 2);

        // The crashed snake stands as it crashed; its player's keys move nothing.
        const int x = Had(1)->X, y = Had(1)->Y;
        hra.KlavesaHrace(1, NAHORU);
        Tiky(2);
        EXPECT_EQ(Had(1)->X, x);
        EXPECT_EQ(Had(1)->Y, y);
        EXPECT_EQ(Had(0)->X, Starty[0].first + 4);

        // The computer snakes' 20 and the last one's 1000 go to those still in the level.
        ASSERT_TRUE(DoKonceUrovne());
        EXPECT_EQ(hra.Udaje->Mrtvych, 2);
        const int kroku = Had(0)->X - Starty[0].first;
        for (int h = 0; h < hracu; ++h) EXPECT_EQ(Body(h), h == 1 ? 1 : kroku + 2 * 20 + 1000) << h;
        EXPECT_EQ(okno.panely[3], "BODŮ:  " + std::to_string(kroku + 1040));

        std::vector<std::pair<int, int>> starty(Starty.begin(), Starty.begin() + hracu);
        Skript(starty, 3);
        Tiky(1);
        EXPECT_EQ(okno.zpravy, (std::vector<std::string>{"Připrav se na další úroveň !"}));
        EXPECT_EQ(hra.Udaje->Uroven, 1);
        for (int h = 0; h < hracu; ++h) {
            ASSERT_NE(Had(h), nullptr) << h;
            EXPECT_FALSE(Had(h)->Narazil);
        }
        EXPECT_EQ(Zivoty(1), 4);
        hra.menuZrusitClick();
    }
}

// A tick's points go to every player in the level as the tick began: one who crashed earlier in
// the same tick takes the computer snakes' 20 as one who plays on, since the players step first.
TEST_F(HraciTest, APlayerCrashedInATickTakesItsPointsAndNoneAfter)
{
    NovaHra(2);
    Rozjezd(2);
    Tiky(5);
    EXPECT_EQ(hra.Udaje->Mrtvych, 0);
    hra.KlavesaHrace(1, VLEVO);
    Tiky(1); // player 2 crashes, then both computer snakes
    EXPECT_TRUE(Had(1)->Narazil);
    EXPECT_EQ(Body(0), 6 + 2 * 20);
    EXPECT_EQ(Body(1), 5 + 2 * 20);
    ASSERT_TRUE(DoKonceUrovne());
    EXPECT_EQ(Body(1), 5 + 2 * 20) << "not the 1000 of a later tick";
    EXPECT_EQ(Body(0), Had(0)->X - Starty[0].first + 2 * 20 + 1000);
}

// The level starts again when the last player in it has crashed; a player without a life stays
// out, and the box tells each player's lives.
TEST_F(HraciTest, TheLevelStartsAgainWhenAllHaveCrashedWithoutThoseWithNoLife)
{
    for (int hracu : {2, 4}) {
        SCOPED_TRACE(hracu);
        okno.zpravy.clear();
        NovaHra(hracu);
        hra.Udaje->SetZivotyHrace(1, 1);
        Rozjezd(hracu);
        Tiky(1);
        for (int h = 0; h < hracu; ++h) {
            hra.KlavesaHrace(h, VLEVO);
            Tiky(1);
            EXPECT_EQ(hra.Udaje->Hraje, h + 1 < hracu) << h;
        }
        EXPECT_EQ(hra.Udaje->Mrtvych, 0);

        std::vector<int> zbyli;
        for (int h = 0; h < hracu; ++h)
            if (h != 1) zbyli.push_back(h);
        SkriptHracu(zbyli);
        Tiky(1);
        std::string zprava = "Hráči 1 zbývají 4 životy.\nHráči 2 zbývá 0 životů.";
        if (hracu == 4) zprava += "\nHráči 3 zbývají 4 životy.\nHráči 4 zbývají 4 životy.";
        EXPECT_EQ(okno.zpravy, (std::vector<std::string>{zprava}));
        EXPECT_EQ(hra.Udaje->Uroven, 0);
        EXPECT_EQ(Had(1), nullptr);
        for (int h : zbyli) EXPECT_NE(Had(h), nullptr) << h;
        EXPECT_TRUE(nahoda.hodnoty.empty());
        EXPECT_EQ(okno.hraci[1], Text(1, 0, 2));
        hra.menuZrusitClick();
    }
}

// Head to head both crash, whoever moves first; into the side of another player's snake only the
// one who runs into it.
TEST_F(HraciTest, HeadToHeadBothCrashIntoTheSideOnlyTheOneWhoRunsIntoIt)
{
    struct Pripad {
        const char* co;
        std::pair<int, int> start1, start2;
        std::uint16_t smer1, smer2;
        int tiku; // moving ticks
        bool narazil1, narazil2;
    };
    const Pripad pripady[] = {
        {"into the same cell", {10, 10}, {12, 10}, VPRAVO, VLEVO, 1, true, true},
        {"into the same cell, player 2 first", {12, 10}, {10, 10}, VLEVO, VPRAVO, 1, true, true},
        {"heads facing each other", {10, 10}, {13, 10}, VPRAVO, VLEVO, 2, true, true},
        {"player 2 into player 1's side", {10, 10}, {11, 12}, VPRAVO, NAHORU, 2, false, true},
        {"player 1 into the head player 2 is moving away",
         {11, 12},
         {10, 10},
         NAHORU,
         VPRAVO,
         2,
         true,
         false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        hra.SetPocetHracu(2);
        Skript({p.start1, p.start2});
        hra.menuNovaClick();
        hra.KlavesaHrace(0, p.smer1);
        hra.KlavesaHrace(1, p.smer2);
        Tiky(1 + p.tiku);
        EXPECT_EQ(Had(0)->Narazil, p.narazil1);
        EXPECT_EQ(Had(1)->Narazil, p.narazil2);
        EXPECT_EQ(Zivoty(0), p.narazil1 ? 4 : 5);
        EXPECT_EQ(Zivoty(1), p.narazil2 ? 4 : 5);
        EXPECT_EQ(hra.Udaje->Hraje, !(p.narazil1 && p.narazil2));
        hra.menuZrusitClick();
    }
}

// The end of a game asks each player whose score enters the table for a name, best first, and
// says whose score it is; a score pushed out by a better one of the same game is not asked for.
TEST_F(HraciTest, GameOverAsksForTheNamesInScoreOrder)
{
    struct Pripad {
        int hracu;
        std::vector<int> narazy;           // the moving tick each player crashes in; score one less
        std::vector<std::int32_t> tabulka; // the scores already in the table
        std::vector<int> dotazani;         // players asked, in order
    };
    const Pripad pripady[] = {
        {2, {2, 4}, {}, {2, 1}},
        {2, {3, 2}, {}, {1, 2}},
        {4, {3, 5, 2, 4}, {}, {2, 4, 1, 3}},
        {4, {3, 5, 2, 4}, {100, 100, 100, 2, 2}, {2, 4}},
        {2, {2, 4}, {100, 100, 100, 100, 2}, {2}},
        {2, {2, 2}, {100, 100, 100, 100, 100}, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.hracu) + " players, asked " +
                     std::to_string(p.dotazani.size()));
        std::vector<PolozkaTop> polozky;
        for (std::int32_t b : p.tabulka) polozky.push_back({"Jiny", b, 45000.0});
        hrac.Zapis("KOLVAR.TOP", ObrazTop(polozky));
        okno.zpravy.clear();
        okno.dialogy.clear();
        okno.vstupy.clear();
        // Each player's box offers the name that player entered last.
        const std::array<std::string, 4> pamatovana{"Pamatovany", "Druhy", "Treti", "Ctvrty"};
        for (int h = 0; h < 4; ++h) hra.TopForm->JmenoHrace(h) = pamatovana[h];
        okno.poradi.clear();
        // The final board stays still behind every box: the attract mode waits for the last.
        bool demoBehemBoxu = false;
        okno.behemModalu = [&] { demoBehemBoxu = demoBehemBoxu || okno.Timer(Casovac::DemoTimer); };
        okno.odpovediVstupu.clear();
        for (int h : p.dotazani) okno.odpovediVstupu.push_back("Hrac" + std::to_string(h));

        NovaHra(p.hracu);
        for (int h = 0; h < p.hracu; ++h) hra.Udaje->SetZivotyHrace(h, 1);
        Rozjezd(p.hracu);
        for (int tik = 1; hra.Udaje->Hraje && tik < 10; ++tik) {
            for (int h = 0; h < p.hracu; ++h)
                if (p.narazy[h] == tik) hra.KlavesaHrace(h, VLEVO);
            Tiky(1);
        }
        for (int h = 0; h < p.hracu; ++h) EXPECT_EQ(Body(h), p.narazy[h] - 1) << h;
        Tiky(1);

        okno.behemModalu = nullptr;
        EXPECT_FALSE(okno.Timer(Casovac::GameTimer));
        EXPECT_TRUE(okno.Timer(Casovac::DemoTimer));
        EXPECT_FALSE(demoBehemBoxu);
        // One box of standings before the names, best first: "1. Hráč 2 — 3".
        ASSERT_EQ(okno.poradi.size(), 1u);
        const auto& radky = okno.poradi.front().radky;
        ASSERT_EQ(radky.size(), static_cast<std::size_t>(p.hracu));
        std::vector<int> podleBodu(p.hracu);
        std::iota(podleBodu.begin(), podleBodu.end(), 0);
        std::stable_sort(podleBodu.begin(), podleBodu.end(),
                         [&](int a, int b) { return p.narazy[a] > p.narazy[b]; });
        // Equal scores share a place.
        for (std::size_t i = 0, misto = 1; i < radky.size(); ++i) {
            const int h = podleBodu[i];
            if (i > 0 && p.narazy[h] != p.narazy[podleBodu[i - 1]]) misto = i + 1;
            EXPECT_EQ(radky[i].Hrac, h);
            EXPECT_EQ(radky[i].Text, std::to_string(misto) + ". Hráč " + std::to_string(h + 1) +
                                         " — " + std::to_string(p.narazy[h] - 1));
        }
        const bool remiza = p.narazy[podleBodu[0]] == p.narazy[podleBodu[1]];
        EXPECT_EQ(okno.poradi.front().nadpis,
                  remiza ? std::string("Konec hry: nerozhodně.")
                         : "Konec hry: vyhrává hráč " + std::to_string(podleBodu[0] + 1) + ".");
        ASSERT_EQ(okno.vstupy.size(), p.dotazani.size());
        for (std::size_t i = 0; i < p.dotazani.size(); ++i) {
            const int h = p.dotazani[i];
            EXPECT_EQ(okno.vstupy[i].vyzva, "Hráč " + std::to_string(h) + ", zadejte své jméno:");
            EXPECT_EQ(okno.vstupy[i].hodnota, pamatovana[h - 1]);
            // The name entered is that player's from now on, and nobody else's.
            EXPECT_EQ(hra.TopForm->JmenoHrace(h - 1), "Hrac" + std::to_string(h));
        }
        for (int h = 1; h <= 4; ++h) {
            if (std::find(p.dotazani.begin(), p.dotazani.end(), h) == p.dotazani.end()) {
                EXPECT_EQ(hra.TopForm->JmenoHrace(h - 1), pamatovana[h - 1]);
            }
        }
        if (p.dotazani.empty()) {
            // The standings have said that the game is over.
            EXPECT_TRUE(okno.zpravy.empty());
            continue;
        }
        EXPECT_EQ(okno.dialogy, (std::vector<Dialog>{Dialog::TopForm}));
        // The file keeps its layout: the new rows sit among the old ones by score.
        const auto obraz = hrac.Precti("KOLVAR.TOP");
        ASSERT_EQ(obraz.size(), 1340u);
        std::multimap<std::int32_t, std::string, std::greater<>> ocekavane;
        for (std::int32_t b : p.tabulka) ocekavane.insert({b, "Jiny"});
        for (int h : p.dotazani)
            ocekavane.insert({p.narazy[h - 1] - 1, "Hrac" + std::to_string(h)});
        int radek = 1;
        for (const auto& [body, jmeno] : ocekavane) {
            if (radek > 5) break;
            EXPECT_EQ(BodyVObrazu(obraz, radek), body) << radek;
            EXPECT_EQ(JmenoVObrazu(obraz, radek), jmeno) << radek;
            ++radek;
        }
    }
}

} // namespace
} // namespace kolvar::test
