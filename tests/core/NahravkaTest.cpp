// Recorded games replayed headless: a scripted player over several levels, the recording carried
// to another folder, and recordings that are damaged refused.
#include "DocasnyAdresar.h"
#include "FakeMediaPlayer.h"
#include "FakeOkno.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/PozorovatelHry.h"
#include "game/TMainForm.h"
#include "replay/NahravkaSoubor.h"
#include "replay/NahravkyNejlepsich.h"
#include "replay/TNahravac.h"
#include "replay/TPrehravac.h"
#include "scores/TTopForm.h"
#include "snakes/THad.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>

#include <sys/stat.h>

namespace kolvar::test {
namespace {

using Deska = std::array<std::uint8_t, POCET_BUNEK>;

std::string ProgramovyAdresar()
{
    const char* adresar = std::getenv("KOLVAR_BIN_DIR");
    return adresar ? std::string(adresar) + "/" : std::string();
}

// Watches beside the recorder or the replayer: the board at every round's end and the ticks.
struct Svedek : PozorovatelHry {
    PozorovatelHry* dal = nullptr;
    std::vector<Deska> desky;
    std::size_t tiku = 0;

    void ZacatekHry(const Nahoda& n, const std::string& m) override { dal->ZacatekHry(n, m); }
    void MapaNactena(const std::string& j, const std::string& c) override
    {
        dal->MapaNactena(j, c);
    }
    void Tik() override
    {
        ++tiku;
        dal->Tik();
    }
    void Klavesa(int h, std::uint16_t k) override { dal->Klavesa(h, k); }
    void FrontaVyprazdnena(int h) override { dal->FrontaVyprazdnena(h); }
    void KonecKola(const TMapa& m) override
    {
        desky.push_back(m.Pole);
        dal->KonecKola(m);
    }
    void KonecHry(std::span<const std::int32_t> b, std::int32_t u, double d) override
    {
        dal->KonecHry(b, u, d);
    }
    void HraZrusena(double d) override { dal->HraZrusena(d); }
};

// Players who steer towards the most room (counted over the board, not along a line), now and
// then press two keys between ticks or pause with an arrow still queued: the recording must keep
// all of it, each player's keys in his own queue.
class Hrac {
public:
    explicit Hrac(unsigned zarodek) : nahoda_(zarodek) {}

    void PredTikem(TMainForm& hra)
    {
        if (!hra.Hrac || !hra.Udaje->Hraje) return;
        // The players' snakes lead the chain; one who crashed waits for the level's restart.
        for (const THad* had = hra.Hrac.get(); had != nullptr && had->JeHrac();
             had = had->Dalsi.get())
            if (hra.PocetHracu() == 1 || !had->Narazil) Rid(hra, *had);
    }

private:
    void Rid(TMainForm& hra, const THad& had)
    {
        const int h = had.CisloHrace;
        auto stiskni = [&](std::uint16_t klavesa) {
            if (h == 0)
                hra.FormKeyDown(klavesa);
            else
                hra.KlavesaHrace(h, klavesa);
        };
        int nejlepsi = -1;
        long nejvic = -1;
        for (int smer = 0; smer < 4; ++smer) {
            if (had.Smer != SmerNecinny && smer == (had.Smer + 2) % 4) continue;
            // Room first, then a straight run, then keeping the way it goes.
            const long mista = Mista(*hra.Mapa, had.X + Dx[smer], had.Y + Dy[smer]) * 10000L +
                               hra.Mapa->KolikMistaVeSmeru(had.X, had.Y, smer) * 2L +
                               (smer == had.Smer ? 1 : 0);
            if (mista > nejvic) {
                nejvic = mista;
                nejlepsi = smer;
            }
        }
        static constexpr std::uint16_t Sipky[4] = {39, 38, 37, 40};
        const int los = static_cast<int>(nahoda_() % 40);
        if (nejlepsi >= 0 && nejlepsi != had.Smer) stiskni(Sipky[nejlepsi]);
        if (los == 0) stiskni('A'); // a key that steers nothing still takes a place
        if (los == 1 && nejlepsi >= 0) {
            stiskni(Sipky[(nejlepsi + 1) % 4]);
            hra.menuPauzaClick(); // the queued keys are thrown away on resuming
            stiskni(Sipky[(nejlepsi + 3) % 4]);
            hra.menuPauzaClick();
        }
    }

    static constexpr int Dx[4] = {1, 0, -1, 0};
    static constexpr int Dy[4] = {0, -1, 0, 1};

    // The free cells reachable from (x, y), up to a limit.
    static long Mista(const TMapa& mapa, int x, int y)
    {
        auto volno = [&](int cx, int cy) {
            return cx >= 0 && cy >= 0 && cx < SIRKA && cy < VYSKA && Pruchozi[mapa.Data(cx, cy)];
        };
        if (!volno(x, y)) return 0;
        std::array<bool, POCET_BUNEK> videno{};
        std::vector<std::pair<int, int>> fronta{{x, y}};
        videno[TMapa::Index(x, y)] = true;
        for (std::size_t i = 0; i < fronta.size() && fronta.size() < 400; ++i)
            for (int s = 0; s < 4; ++s) {
                const int nx = fronta[i].first + Dx[s], ny = fronta[i].second + Dy[s];
                if (volno(nx, ny) && !videno[TMapa::Index(nx, ny)]) {
                    videno[TMapa::Index(nx, ny)] = true;
                    fronta.push_back({nx, ny});
                }
            }
        return static_cast<long>(fronta.size());
    }

private:
    std::mt19937 nahoda_;
};

struct Hra {
    DocasnyAdresar data;
    DocasnyAdresar hrac;
    FakeOkno okno;
    MtNahoda nahoda;
    FakeMediaPlayer hudba, zvuk;
    TMainForm hra{okno, nahoda, hudba, zvuk};

    explicit Hra(std::uint32_t zarodek) : nahoda(zarodek)
    {
        for (const auto& f : std::filesystem::directory_iterator(ProgramovyAdresar()))
            if (f.path().extension() == ".MAP")
                std::filesystem::copy_file(f.path(), data / f.path().filename().string());
        hra.FormCreate(data.Cesta(), hrac.Cesta());
    }
};

struct Odehrana {
    Nahravka nahravka;
    std::vector<Deska> desky;
    std::size_t tiku = 0;
    std::int32_t body = 0;
    std::vector<std::int32_t> bodyHracu;
    std::int32_t uroven = 0;
};

// The names typed in the boxes of a game's end, in the boxes' order (highest score first).
const std::vector<std::string> Jmena = {"Hráč", "Eva", "Ondřej", "Zoë"};

// Plays a whole game of the scripted players on the shipped maps; 'data' is where its maps were.
Odehrana Odehraj(std::uint32_t zarodek, std::string* data = nullptr,
                 const std::function<void(Hra&)>& poHre = {}, int hracu = 1)
{
    Hra h(zarodek);
    if (data) *data = h.data.Cesta();
    TNahravac nahravac(h.hra);
    Svedek svedek;
    svedek.dal = &nahravac;
    h.hra.Pozorovatel = &svedek;
    h.hra.SetPocetHracu(hracu);
    for (int i = 0; i < hracu; ++i) h.okno.odpovediVstupu.push_back(Jmena[i]);
    Hrac hrac(zarodek);
    // While the box between levels is open, the window's event loop runs on: an arrow pressed
    // and a late frame of the attract mode must not reach the game.
    h.okno.behemModalu = [&] {
        h.hra.FormKeyDown(38);
        h.hra.DemoTimerTimer();
    };
    h.hra.menuNovaClick();
    for (int i = 0; i < 200000 && h.okno.Timer(Casovac::GameTimer); ++i) {
        hrac.PredTikem(h.hra);
        if (i % 97 == 0) h.hra.DemoTimerTimer(); // a frame that came after the timer stopped
        h.hra.GameTimerTimer();
    }
    h.okno.behemModalu = nullptr;
    EXPECT_FALSE(h.okno.Timer(Casovac::GameTimer)) << "the game came to its end";
    EXPECT_TRUE(h.okno.chyby.empty());
    h.hra.Pozorovatel = &nahravac;
    if (poHre) poHre(h);
    const auto& posledni = nahravac.Posledni();
    if (!posledni) {
        ADD_FAILURE() << "no recording";
        return {};
    }
    std::vector<std::int32_t> bodyHracu;
    for (int i = 0; i < hracu; ++i) bodyHracu.push_back(h.hra.Udaje->BodyHrace(i));
    return {*posledni,         svedek.desky, svedek.tiku,
            h.hra.Udaje->Body, bodyHracu,    h.hra.Udaje->Uroven};
}

struct Prehrana {
    VysledekPrehrani vysledek;
    std::vector<Deska> desky;
    std::size_t tiku = 0;
};

Prehrana Prehraj(const Nahravka& nahravka)
{
    FakeOkno okno;
    TPrehravac prehravac(okno, nahravka, "hra.kolvarrec");
    prehravac.Zacni();
    Svedek svedek;
    svedek.dal = &prehravac;
    prehravac.Hra().Pozorovatel = &svedek;
    while (prehravac.Krok()) {
    }
    prehravac.Hra().Pozorovatel = &prehravac;
    EXPECT_TRUE(okno.chyby.empty());
    return {prehravac.Vysledek(), svedek.desky, svedek.tiku};
}

class NahravkaHry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(ProgramovyAdresar().empty()) << "KOLVAR_BIN_DIR names the program directory";
    }
};

TEST_F(NahravkaHry, ScriptedGameOverSeveralLevelsReplaysTickForTickWithTheSameBoardsAndScore)
{
    struct Pripad {
        int hracu;
        std::uint32_t zarodek;
    };
    for (const auto [hracu, zarodek] :
         {Pripad{1, 30}, Pripad{1, 38}, Pripad{2, 9}, Pripad{2, 13}}) {
        SCOPED_TRACE(testing::Message() << hracu << " players, starting value " << zarodek);
        const Odehrana hra = Odehraj(zarodek, nullptr, {}, hracu);
        EXPECT_GE(hra.uroven, 2) << "the players won several levels";
        EXPECT_EQ(hra.nahravka.Tiku(), hra.tiku);
        ASSERT_EQ(hra.nahravka.Hraci.size(), static_cast<std::size_t>(hracu));
        // Every player's score, and the name typed in his box: the best score's box first.
        std::vector<int> poradi(static_cast<std::size_t>(hracu));
        std::iota(poradi.begin(), poradi.end(), 0);
        std::stable_sort(poradi.begin(), poradi.end(),
                         [&](int a, int b) { return hra.bodyHracu[a] > hra.bodyHracu[b]; });
        for (int i = 0; i < hracu; ++i) {
            const auto& nahrany = hra.nahravka.Hraci[static_cast<std::size_t>(poradi[i])];
            EXPECT_GT(nahrany.Body, 0) << "player " << poradi[i] + 1;
            EXPECT_EQ(nahrany.Body, hra.bodyHracu[poradi[i]]);
            EXPECT_EQ(nahrany.Jmeno, Jmena[i]) << "player " << poradi[i] + 1;
        }
        EXPECT_EQ(hra.nahravka.Hraci.front().Body, hra.body);
        EXPECT_TRUE(hra.nahravka.Dohrana);
        EXPECT_EQ(hra.nahravka.Kola.size(), hra.desky.size());
        EXPECT_NE(std::count(hra.nahravka.Udalosti.begin(), hra.nahravka.Udalosti.end(),
                             Nahravka::Vyprazdneni),
                  0)
            << "a pause threw queued keys away";

        // Through the file, as it would travel.
        const Nahravka zeSouboru =
            DekodujNahravku(ZakodujNahravku(hra.nahravka), "hra" + std::string(PriponaNahravky));
        const Prehrana prehrana = Prehraj(zeSouboru);
        EXPECT_TRUE(prehrana.vysledek.Shoda) << prehrana.vysledek.Text;
        EXPECT_EQ(prehrana.tiku, hra.tiku);
        EXPECT_EQ(prehrana.vysledek.Body, hra.body);
        EXPECT_EQ(prehrana.vysledek.BodyHracu, hra.bodyHracu);
        EXPECT_EQ(prehrana.vysledek.Uroven, hra.uroven);
        ASSERT_EQ(prehrana.desky.size(), hra.desky.size());
        for (std::size_t i = 0; i < hra.desky.size(); ++i)
            EXPECT_EQ(prehrana.desky[i], hra.desky[i]) << "round " << i + 1;
    }
}

TEST_F(NahravkaHry, CancelledGameOfTwoKeepsBothScoresAndReplaysToTheSamePoint)
{
    Hra h(9);
    TNahravac nahravac(h.hra);
    h.hra.SetPocetHracu(2);
    h.hra.TopForm->Jmeno = "Hráč"; // the name last entered, remembered from an earlier game
    Hrac hrac(9);
    h.hra.menuNovaClick();
    for (int i = 0; i < 700 && h.okno.Timer(Casovac::GameTimer); ++i) {
        hrac.PredTikem(h.hra);
        h.hra.GameTimerTimer();
    }
    ASSERT_TRUE(h.okno.Timer(Casovac::GameTimer)) << "the game is still under way";
    // Saved while under way (Hra → Uložit záznam): every player's points as they stand, and no
    // name, as for the same game when it is cancelled.
    const auto rozehrana = nahravac.Probihajici(h.okno.now());
    ASSERT_TRUE(rozehrana);
    ASSERT_EQ(rozehrana->Hraci.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rozehrana->Hraci[i].Body, h.hra.Udaje->BodyHrace(i)) << "player " << i + 1;
        EXPECT_EQ(rozehrana->Hraci[i].Jmeno, "") << "player " << i + 1;
    }
    const auto prehranaRozehrane = Prehraj(*rozehrana);
    EXPECT_TRUE(prehranaRozehrane.vysledek.Shoda) << prehranaRozehrane.vysledek.Text;
    h.hra.menuZrusitClick();
    const auto& n = nahravac.Posledni();
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->Dohrana);
    ASSERT_EQ(n->Hraci.size(), 2u);
    std::vector<std::int32_t> body;
    for (int i = 0; i < 2; ++i) {
        body.push_back(h.hra.Udaje->BodyHrace(i));
        EXPECT_GT(body.back(), 0) << "player " << i + 1;
        EXPECT_EQ(n->Hraci[i].Body, body.back()) << "player " << i + 1;
        // Nobody was asked: the name last entered belongs to no one of them.
        EXPECT_EQ(n->Hraci[i].Jmeno, "") << "player " << i + 1;
    }
    const auto prehrana = Prehraj(*n);
    EXPECT_TRUE(prehrana.vysledek.Shoda) << prehrana.vysledek.Text;
    EXPECT_EQ(prehrana.vysledek.BodyHracu, body);
}

TEST_F(NahravkaHry, ReplayThatGoesAnotherWaySaysSo)
{
    Odehrana hra = Odehraj(30);
    struct Pripad {
        const char* co;
        std::function<void(Nahravka&)> zmen;
    };
    const std::vector<Pripad> pripady = {
        {"another score recorded", [](Nahravka& n) { n.Hraci.front().Body += 20; }},
        {"another start of the randomness", [](Nahravka& n) { n.StavNahody[5] ^= 1; }},
        {"arrows taken away",
         [](Nahravka& n) {
             int sipek = 0;
             for (auto& u : n.Udalosti)
                 if (u >= 37 + 1 && u <= 40 + 1 && ++sipek % 10 == 0) u = 'A' + 1;
             ASSERT_GT(sipek, 10);
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Nahravka n = hra.nahravka;
        p.zmen(n);
        const auto v = Prehraj(n).vysledek;
        EXPECT_FALSE(v.Shoda);
        EXPECT_NE(v.Text.find("v záznamu"), std::string::npos) << v.Text;
    }
}

TEST_F(NahravkaHry, ReplayOfTwoPlayersThatGoesAnotherWayTellsBothScores)
{
    const Odehrana hra = Odehraj(13, nullptr, {}, 2);
    const std::string zaznam =
        std::to_string(hra.bodyHracu[0]) + " : " + std::to_string(hra.bodyHracu[1]);
    struct Pripad {
        const char* co;
        std::function<void(Nahravka&)> zmen;
        std::string vZaznamu; // the recorded scores the text must name
    };
    const std::vector<Pripad> pripady = {
        {"another score recorded for player 2", [](Nahravka& n) { n.Hraci[1].Body += 20; },
         std::to_string(hra.bodyHracu[0]) + " : " + std::to_string(hra.bodyHracu[1] + 20)},
        {"player 2's arrows taken away",
         [](Nahravka& n) {
             // Only the second list of every tick is player 2's.
             int sipek = 0;
             for (std::size_t t = 0; t < n.Tiku(); ++t)
                 for (auto u = n.Zacatky[t * 2 + 1]; u < n.Zacatky[t * 2 + 2]; ++u)
                     if (n.Udalosti[u] >= 37 + 1 && n.Udalosti[u] <= 40 + 1 && ++sipek % 10 == 0)
                         n.Udalosti[u] = 'A' + 1;
             ASSERT_GT(sipek, 10);
         },
         zaznam},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        Nahravka n = hra.nahravka;
        p.zmen(n);
        const auto v = Prehraj(n).vysledek;
        EXPECT_FALSE(v.Shoda);
        EXPECT_EQ(v.BodyHracu.size(), 2u);
        EXPECT_NE(v.Text.find("body hráčů v záznamu: " + p.vZaznamu + ","), std::string::npos)
            << v.Text;
    }
}

TEST_F(NahravkaHry, RecordingCarriesItsMapsAndNoPathOrLocale)
{
    std::string data;
    const Odehrana hra = Odehraj(38, &data);
    // The folder the game was played in is gone with its maps by now.
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_EQ(hra.nahravka.PrvniMapa, "UROVEN1.MAP");
    EXPECT_GE(hra.nahravka.Mapy.size(), 3u);
    for (const auto& m : hra.nahravka.Mapy) {
        EXPECT_EQ(m.Jmeno.find('/'), std::string::npos);
        ASSERT_TRUE(m.Data) << m.Jmeno;
        EXPECT_EQ(m.Data->size(), static_cast<std::size_t>(TMapa::DELKA_SOUBORU));
    }
    const auto bajty = ZakodujNahravku(hra.nahravka);
    const std::string text(bajty.begin(), bajty.end());
    EXPECT_EQ(text.find(data), std::string::npos);
    EXPECT_EQ(text.find("/tmp"), std::string::npos);
    EXPECT_EQ(text.find(ProgramovyAdresar()), std::string::npos);

    // Saved in one folder, read in another under another locale, beside other maps of the same
    // names: it plays its own.
    DocasnyAdresar prvni, druha;
    UlozNahravku(prvni / "hra.kolvarrec", hra.nahravka);
    druha.Zapis("kopie.kolvarrec", prvni.Precti("hra.kolvarrec"));
    druha.Zapis("UROVEN1.MAP", std::vector<unsigned char>(TMapa::DELKA_SOUBORU, 0));
    const char* predtim = std::setlocale(LC_ALL, nullptr);
    const std::string puvodniLocale = predtim ? predtim : "C";
    std::setlocale(LC_ALL, "C.UTF-8");
    const Nahravka prenesena = NactiNahravku(druha / "kopie.kolvarrec");
    EXPECT_EQ(ZakodujNahravku(prenesena), bajty);
    const auto prehrana = Prehraj(prenesena);
    std::setlocale(LC_ALL, puvodniLocale.c_str());
    EXPECT_TRUE(prehrana.vysledek.Shoda) << prehrana.vysledek.Text;
}

TEST_F(NahravkaHry, GameThatEntersTheBestPlayersKeepsItsRecordingUnderThePlayersName)
{
    std::optional<std::string> cesta;
    Odehraj(30, nullptr, [&](Hra& h) {
        cesta = NahravkyNejlepsich(h.hrac.Cesta()).NahravkyTabulky()[1];
        ASSERT_TRUE(cesta);
        // The recording stands on its own: the game's folders are gone when it is read.
        DocasnyAdresar jinde;
        jinde.Zapis("hra.kolvarrec", DocasnyAdresar::PrectiCestu(*cesta));
        *cesta = jinde / "hra.kolvarrec";
        const Nahravka ulozena = NactiNahravku(*cesta);
        EXPECT_EQ(ulozena.Hraci.front().Jmeno, "Hráč");
        EXPECT_EQ(ulozena.Hraci.front().Body, h.hra.Udaje->Body);
        const auto v = PrehrajBezOkna(ulozena, *cesta);
        EXPECT_TRUE(v.Shoda) << v.Text;
    });
    EXPECT_TRUE(cesta);
}

TEST_F(NahravkaHry, GameOfTwoKeepsARecordingForEachRowWithTheNamesTypedBeforeIt)
{
    // Seed 13: player 1 ends with more points, so his box comes first.
    Odehraj(
        13, nullptr,
        [&](Hra& h) {
            ASSERT_GT(h.hra.Udaje->BodyHrace(0), h.hra.Udaje->BodyHrace(1));
            const auto cesty = NahravkyNejlepsich(h.hrac.Cesta()).NahravkyTabulky();
            struct Radek {
                std::size_t radek;
                std::string jmeno2; // player 2's box had not been answered for row 1 yet
            };
            for (const auto& [radek, jmeno2] : {Radek{1, ""}, Radek{2, "Eva"}}) {
                SCOPED_TRACE(radek);
                ASSERT_TRUE(cesty[radek]);
                const Nahravka ulozena = NactiNahravku(*cesty[radek]);
                ASSERT_EQ(ulozena.Hraci.size(), 2u);
                EXPECT_EQ(ulozena.Hraci[0].Jmeno, "Hráč");
                EXPECT_EQ(ulozena.Hraci[1].Jmeno, jmeno2);
                for (int i = 0; i < 2; ++i)
                    EXPECT_EQ(ulozena.Hraci[i].Body, h.hra.Udaje->BodyHrace(i));
                const auto v = PrehrajBezOkna(ulozena, *cesty[radek]);
                EXPECT_TRUE(v.Shoda) << v.Text;
            }
        },
        2);
}

// A short but whole recording to damage.
Nahravka MalaNahravka()
{
    Nahravka n;
    n.StavNahody = MtNahoda(5).Stav();
    n.Hraci = {{"Eva", 1234}};
    n.Datum = 45000.5;
    n.Uroven = 1;
    n.Dohrana = true;
    n.PrvniMapa = "UROVEN1.MAP";
    n.Mapy = {{"UROVEN1.MAP", std::vector<std::uint8_t>(TMapa::DELKA_SOUBORU, 1)},
              {"CHYBI.MAP", std::nullopt}};
    n.Zacatky = {0, 0, 2, 3};
    n.Udalosti = {39, 41, 0};
    n.Kola = {{2, 77}};
    return n;
}

// The same for two players: a name, a score and a list of events a tick for each.
Nahravka MalaNahravkaDvou()
{
    Nahravka n = MalaNahravka();
    n.Hraci = {{"Eva", 1234}, {std::string(1024, 'o'), -20}};
    n.Zacatky = {0, 0, 1, 2, 2, 3, 3};
    return n;
}

// A network game's own player enters the best players of his machine: his row gets that game's
// recording under the name he typed, not the recording of a game played on the board before.
TEST_F(NahravkaHry, ANetworkGamesRowGetsThatGamesRecordingUnderTheNameTyped)
{
    Hra h(3);
    TNahravac nahravac(h.hra);
    Nahravka sitova = MalaNahravkaDvou();
    sitova.Hraci[1] = {"", 5000};
    h.okno.odpovediVstupu.push_back("Zoë");
    nahravac.CiziHra(sitova, 1);
    ASSERT_TRUE(h.hra.TopForm->ZadejJmeno(5000));
    const auto kept = nahravac.CiziHra(std::nullopt);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Hraci[1].Jmeno, "Zoë");

    // A later entry of no game of this board's gets no recording.
    h.okno.odpovediVstupu.push_back("Eva");
    ASSERT_TRUE(h.hra.TopForm->ZadejJmeno(4000));
    std::vector<Nahravka> radky;
    for (const auto& cesta : NahravkyNejlepsich(h.hrac.Cesta()).NahravkyTabulky())
        if (cesta) radky.push_back(NactiNahravku(*cesta));
    ASSERT_EQ(radky.size(), 1u);
    ASSERT_EQ(radky[0].Hraci.size(), 2u);
    EXPECT_EQ(radky[0].Hraci[0].Jmeno, "Eva");
    EXPECT_EQ(radky[0].Hraci[1].Jmeno, "Zoë");
    EXPECT_EQ(radky[0].Hraci[1].Body, 5000);
    EXPECT_EQ(radky[0].Zacatky, sitova.Zacatky);
}

TEST(NahravkaSouboru, WholeRecordingReadsBackAsWritten)
{
    const Nahravka n = MalaNahravka();
    const auto bajty = ZakodujNahravku(n);
    const Nahravka zpet = DekodujNahravku(bajty, "x");
    EXPECT_EQ(ZakodujNahravku(zpet), bajty);
    EXPECT_EQ(zpet.Tiku(), 3u);
    EXPECT_EQ(zpet.Hraci.front().Jmeno, "Eva");
    EXPECT_FALSE(zpet.Mapa("CHYBI.MAP")->Data);

    const auto dvou = ZakodujNahravku(MalaNahravkaDvou());
    const Nahravka zpetDvou = DekodujNahravku(dvou, "x");
    EXPECT_EQ(ZakodujNahravku(zpetDvou), dvou);
    EXPECT_EQ(zpetDvou.Tiku(), 3u);
    ASSERT_EQ(zpetDvou.Hraci.size(), 2u);
    EXPECT_EQ(zpetDvou.Hraci[1].Jmeno.size(), 1024u);
    EXPECT_EQ(zpetDvou.Hraci[1].Body, -20);
    EXPECT_EQ(zpetDvou.Zacatky, MalaNahravkaDvou().Zacatky);
}

// Bytes and the text that names the fault: every cut, every flipped byte, a wrong kind of file,
// a later version and counts that the file cannot hold are refused with a message naming it.
TEST(NahravkaSouboru, DamagedTruncatedAndForeignRecordingsAreRefusedWithAMessage)
{
    const auto cela = ZakodujNahravku(MalaNahravka());
    auto odmitnuta = [](std::vector<std::uint8_t> data) -> std::string {
        try {
            DekodujNahravku(data, "pokus.kolvarrec");
        } catch (const ChybaNahravky& e) {
            return e.what();
        }
        return {};
    };
    for (const auto& jedna : {cela, ZakodujNahravku(MalaNahravkaDvou())}) {
        SCOPED_TRACE(testing::Message() << jedna.size() << " bytes");
        for (std::size_t delka = 0; delka < jedna.size(); ++delka) {
            const std::string text = odmitnuta({jedna.begin(), jedna.begin() + delka});
            ASSERT_NE(text.find("pokus.kolvarrec"), std::string::npos) << "cut at " << delka;
        }
        for (std::size_t i = 0; i < jedna.size(); i += 7) {
            auto data = jedna;
            data[i] ^= 0x20;
            ASSERT_FALSE(odmitnuta(data).empty()) << "byte " << i;
        }
    }
    auto navic = cela;
    navic.push_back(0);
    EXPECT_NE(odmitnuta(navic).find("poškozený"), std::string::npos);

    auto verze = cela;
    verze[8] = 2;
    EXPECT_NE(odmitnuta(verze).find("verzi 2"), std::string::npos);
    EXPECT_NE(odmitnuta({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0, 0}).find("není záznam"),
              std::string::npos);

    // Well summed but impossible: a count of ticks the file cannot hold, a path as a map name.
    struct Pripad {
        const char* co;
        std::function<void(Nahravka&)> zmen;
    };
    const std::vector<Pripad> pripady = {
        {"five players", [](Nahravka& n) { n.Hraci.resize(5); }},
        {"no player", [](Nahravka& n) { n.Hraci.clear(); }},
        {"a path as the first map", [](Nahravka& n) { n.PrvniMapa = "../../etc/passwd"; }},
        {"a path as a map's name", [](Nahravka& n) { n.Mapy[0].Jmeno = "a/b"; }},
        {"a map's name twice", [](Nahravka& n) { n.Mapy[1].Jmeno = n.Mapy[0].Jmeno; }},
        {"a map longer than a map file",
         [](Nahravka& n) { n.Mapy[0].Data->resize(TMapa::DELKA_SOUBORU + 1); }},
        {"a round after the last tick", [](Nahravka& n) { n.Kola[0].Tik = 3; }},
    };
    for (const auto& p : pripady) {
        Nahravka n = MalaNahravka();
        p.zmen(n);
        EXPECT_NE(odmitnuta(ZakodujNahravku(n)).find("poškozený"), std::string::npos) << p.co;
    }

    // The players' fields of a recording of two, changed and summed again: a count of players
    // that does not match what follows, a name past its limit, a tick without one player's list.
    const auto dvou = ZakodujNahravku(MalaNahravkaDvou());
    auto sectena = [](std::vector<std::uint8_t> data) {
        const std::uint32_t soucet = SoucetNahravky(std::span(data).first(data.size() - 4));
        for (int i = 0; i < 4; ++i)
            data[data.size() - 4 + i] = static_cast<std::uint8_t>(soucet >> (8 * i));
        return data;
    };
    constexpr std::size_t Hracu = 12; // after the signature and the version
    constexpr std::size_t DelkaJmena2 = Hracu + 1 + 2 + 3 + 4; // after "Eva" and her points
    struct Bajty {
        const char* co;
        std::function<void(std::vector<std::uint8_t>&)> zmen;
    };
    const std::vector<Bajty> bajty = {
        {"one player of two", [](auto& d) { d[Hracu] = 1; }},
        {"three players of two", [](auto& d) { d[Hracu] = 3; }},
        {"a name of 1025 bytes", [](auto& d) { d[DelkaJmena2] = 0x01, d[DelkaJmena2 + 1] = 0x04; }},
    };
    ASSERT_EQ(dvou[DelkaJmena2], 0x00);
    ASSERT_EQ(dvou[DelkaJmena2 + 1], 0x04);
    for (const auto& b : bajty) {
        auto data = dvou;
        b.zmen(data);
        EXPECT_NE(odmitnuta(sectena(data)).find("poškozený"), std::string::npos) << b.co;
    }
    Nahravka bezListu = MalaNahravkaDvou();
    bezListu.Zacatky.pop_back();
    EXPECT_NE(odmitnuta(ZakodujNahravku(bezListu)).find("poškozený"), std::string::npos)
        << "a tick without player 2's list";
}

TEST(NahravkaSouboru, OnlyASmallRegularFileIsRead)
{
    DocasnyAdresar a;
    UlozNahravku(a / "dobra.kolvarrec", MalaNahravka());
    EXPECT_EQ(NactiNahravku(a / "dobra.kolvarrec").Hraci.front().Body, 1234);

    {
        std::ofstream velka(a / "velka.kolvarrec", std::ios::binary);
        const auto data = ZakodujNahravku(MalaNahravka());
        velka.write(reinterpret_cast<const char*>(data.data()), static_cast<long>(data.size()));
        velka.seekp(static_cast<long>(NejvetsiNahravka));
        velka.put(0);
    }
    ASSERT_EQ(::mkfifo((a / "roura.kolvarrec").c_str(), 0600), 0);
    std::filesystem::create_directory(a / "slozka.kolvarrec");
    for (const char* jmeno :
         {"velka.kolvarrec", "roura.kolvarrec", "slozka.kolvarrec", "neni.kolvarrec"}) {
        try {
            NactiNahravku(a / jmeno);
            ADD_FAILURE() << jmeno << " was read";
        } catch (const ChybaNahravky& e) {
            EXPECT_NE(std::string(e.what()).find(jmeno), std::string::npos) << e.what();
        }
    }
}

// A recording that reads but cannot be replayed: no state of its randomness, a recorded map
// that is no whole map. Told before anything plays, naming the recording and what is wrong.
TEST(NahravkaSouboru, RecordingThatCannotBeReplayedIsToldByNameAndWhy)
{
    struct Pripad {
        const char* nazev;
        std::function<void(Nahravka&)> poskod;
        const char* proc;
    };
    const Pripad pripady[] = {
        {"no random state", [](Nahravka& n) { n.StavNahody.clear(); }, "náhody"},
        {"short map", [](Nahravka& n) { n.Mapy.front().Data->resize(100); }, "UROVEN1.MAP"},
        {"long map", [](Nahravka& n) { n.Mapy.front().Data->resize(TMapa::DELKA_SOUBORU - 1); },
         "UROVEN1.MAP"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Nahravka n = MalaNahravka();
        p.poskod(n);
        FakeOkno okno;
        try {
            TPrehravac prehravac(okno, n, "/nekde/moje hra.kolvarrec");
            ADD_FAILURE() << "replayed";
        } catch (const ChybaNahravky& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("/nekde/moje hra.kolvarrec"), std::string::npos) << text;
            EXPECT_NE(text.find(p.proc), std::string::npos) << text;
        }
    }
}

// The recorded maps are served from memory: a replay lays out no file anywhere, so nothing is
// left behind however the game ends.
TEST(NahravkaSouboru, ReplayLaysOutNoFile)
{
    DocasnyAdresar tmp;
    const char* predtim = std::getenv("TMPDIR");
    const std::string puvodni = predtim ? predtim : "";
    ::setenv("TMPDIR", tmp.Cesta().c_str(), 1);
    {
        FakeOkno okno;
        TPrehravac prehravac(okno, MalaNahravka(), "hra.kolvarrec");
        prehravac.Zacni();
        prehravac.Krok();
        EXPECT_TRUE(std::filesystem::is_empty(tmp.Cesta()));
        EXPECT_TRUE(prehravac.Hra().Udaje && prehravac.Hra().Udaje->MapaUrovne == "UROVEN1.MAP");
        // The map of walls leaves no room for the snakes; it was read all the same.
        for (const auto& chyba : okno.chyby)
            EXPECT_EQ(chyba.find("1003"), std::string::npos) << chyba;
    }
    if (predtim)
        ::setenv("TMPDIR", puvodni.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

} // namespace
} // namespace kolvar::test
