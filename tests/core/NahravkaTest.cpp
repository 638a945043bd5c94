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
#include "snakes/THad.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// A player who steers towards the most room (counted over the board, not along a line), now and
// then presses two keys between ticks or pauses with an arrow still queued: the recording must
// keep all of it.
class Hrac {
public:
    explicit Hrac(unsigned zarodek) : nahoda_(zarodek) {}

    void PredTikem(TMainForm& hra)
    {
        if (!hra.Hrac || !hra.Udaje->Hraje) return;
        const THad& had = *hra.Hrac;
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
        if (nejlepsi >= 0 && nejlepsi != had.Smer) hra.FormKeyDown(Sipky[nejlepsi]);
        if (los == 0) hra.FormKeyDown('A'); // a key that steers nothing still takes a place
        if (los == 1 && nejlepsi >= 0) {
            hra.FormKeyDown(Sipky[(nejlepsi + 1) % 4]);
            hra.menuPauzaClick(); // the queued key is thrown away on resuming
            hra.FormKeyDown(Sipky[(nejlepsi + 3) % 4]);
            hra.menuPauzaClick();
        }
    }

private:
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
    std::int32_t uroven = 0;
};

// Plays a whole game of the scripted player on the shipped maps; 'data' is where its maps were.
Odehrana Odehraj(std::uint32_t zarodek, std::string* data = nullptr,
                 const std::function<void(Hra&)>& poHre = {})
{
    Hra h(zarodek);
    if (data) *data = h.data.Cesta();
    TNahravac nahravac(h.hra);
    Svedek svedek;
    svedek.dal = &nahravac;
    h.hra.Pozorovatel = &svedek;
    h.okno.odpovediVstupu.push_back("Hráč");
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
    return {*posledni, svedek.desky, svedek.tiku, h.hra.Udaje->Body, h.hra.Udaje->Uroven};
}

struct Prehrana {
    VysledekPrehrani vysledek;
    std::vector<Deska> desky;
    std::size_t tiku = 0;
};

Prehrana Prehraj(const Nahravka& nahravka)
{
    DocasnyAdresar docasna;
    FakeOkno okno;
    TPrehravac prehravac(okno, nahravka, docasna.Cesta());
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
    for (const std::uint32_t zarodek : {30u, 38u}) {
        SCOPED_TRACE(zarodek);
        const Odehrana hra = Odehraj(zarodek);
        EXPECT_GE(hra.uroven, 2) << "the player won several levels";
        EXPECT_EQ(hra.nahravka.Tiku(), hra.tiku);
        EXPECT_EQ(hra.nahravka.Hraci.front().Body, hra.body);
        EXPECT_EQ(hra.nahravka.Hraci.front().Jmeno, "Hráč");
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
        EXPECT_EQ(prehrana.vysledek.Uroven, hra.uroven);
        ASSERT_EQ(prehrana.desky.size(), hra.desky.size());
        for (std::size_t i = 0; i < hra.desky.size(); ++i)
            EXPECT_EQ(prehrana.desky[i], hra.desky[i]) << "round " << i + 1;
    }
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
        const auto v = PrehrajBezOkna(ulozena, jinde.Cesta());
        EXPECT_TRUE(v.Shoda) << v.Text;
    });
    EXPECT_TRUE(cesta);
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

TEST(NahravkaSouboru, WholeRecordingReadsBackAsWritten)
{
    const Nahravka n = MalaNahravka();
    const auto bajty = ZakodujNahravku(n);
    const Nahravka zpet = DekodujNahravku(bajty, "x");
    EXPECT_EQ(ZakodujNahravku(zpet), bajty);
    EXPECT_EQ(zpet.Tiku(), 3u);
    EXPECT_EQ(zpet.Hraci.front().Jmeno, "Eva");
    EXPECT_FALSE(zpet.Mapa("CHYBI.MAP")->Data);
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
    for (std::size_t delka = 0; delka < cela.size(); ++delka) {
        const std::string text = odmitnuta({cela.begin(), cela.begin() + delka});
        ASSERT_NE(text.find("pokus.kolvarrec"), std::string::npos) << "cut at " << delka;
    }
    for (std::size_t i = 0; i < cela.size(); i += 7) {
        auto data = cela;
        data[i] ^= 0x20;
        ASSERT_FALSE(odmitnuta(data).empty()) << "byte " << i;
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

TEST(NahravkaSouboru, RecordingWithoutTheStateOfItsRandomnessIsNoReplay)
{
    Nahravka n = MalaNahravka();
    n.StavNahody.clear();
    FakeOkno okno;
    DocasnyAdresar a;
    EXPECT_THROW(TPrehravac(okno, n, a.Cesta()), ChybaNahravky);
}

} // namespace
} // namespace kolvar::test
