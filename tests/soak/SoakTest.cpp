// Thousands of ticks of real play over every shipped map, with random keys and seeds; after
// every tick the board, the snakes, the counters and the screen must agree.
#include "DocasnyAdresar.h"
#include "FakeMediaPlayer.h"
#include "FakeOkno.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/TMainForm.h"
#include "snakes/THad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace kolvar::test {
namespace {

std::vector<std::string> ShippedMaps()
{
    std::vector<std::string> mapy;
    const char* bin = std::getenv("KOLVAR_BIN_DIR");
    if (!bin) return mapy;
    for (int i = 1;; ++i) {
        const std::string jmeno = "UROVEN" + std::to_string(i) + ".MAP";
        if (!std::filesystem::exists(std::filesystem::path(bin) / jmeno)) break;
        mapy.push_back(jmeno);
    }
    return mapy;
}

// Follows a live snake's trail from its head back to its knot, as the vanishing walk would,
// without erasing anything. Returns an empty string when the trail is whole.
std::string StopaVede(const TMapa& mapa, const THad& had)
{
    int x = had.X, y = had.Y;
    const int hlava = mapa.Data(x, y) - had.Barva;
    if (hlava == 0) return {};
    if (hlava < 1 || hlava > 4) return "the head cell holds no head piece";
    int smer = Opacny[hlava - 1] + 4;
    for (int kroku = 0; kroku < POCET_BUNEK; ++kroku) {
        const int kod = mapa.Data(x, y) - had.Barva;
        if (kod < 0 || kod > 10) return "the trail leaves the snake's colour";
        if (kod == 0) return {};
        if (kod == 7) smer = smer == 6 ? 5 : 4;
        if (kod == 8) smer = smer == 4 ? 5 : 6;
        if (kod == 9) smer = smer == 6 ? 7 : 4;
        if (kod == 10) smer = smer == 4 ? 7 : 6;
        x += Smery[smer - 4].dx;
        y += Smery[smer - 4].dy;
        if (x <= 0 || y <= 0 || x >= SIRKA - 1 || y >= VYSKA - 1)
            return "the trail reaches the border";
    }
    return "the trail goes round in a circle";
}

// A player who mostly steers around what is ahead, sometimes presses a random arrow, and now and
// then a key that is no arrow at all.
void StiskniKlavesy(TMainForm& hra, std::mt19937& klavesy)
{
    static constexpr std::uint16_t sipky[4]{39, 38, 37, 40}; // by direction: right, up, left, down
    const THad* hrac = hra.Hrac.get();
    if (klavesy() % 50 == 0) hra.FormKeyDown('X');
    if (!hrac || hrac->Smer > 3 || klavesy() % 12 == 0) {
        hra.FormKeyDown(sipky[klavesy() % 4]);
        return;
    }
    if (Pruchozi[hra.Mapa->DataVeSmeru(hrac->X, hrac->Y, hrac->Smer)] && klavesy() % 8 != 0) return;
    int nejlepsi = 0, smer = -1;
    for (int s = 0; s < 4; ++s) {
        if (!Pruchozi[hra.Mapa->DataVeSmeru(hrac->X, hrac->Y, s)]) continue;
        const int misto = hra.Mapa->KolikMistaVProstoru(hrac->X, hrac->Y, s, 200);
        if (misto > nejlepsi) nejlepsi = misto, smer = s;
    }
    if (smer >= 0 && smer != hrac->Smer) hra.FormKeyDown(sipky[smer]);
}

void Zkontroluj(const TMainForm& hra, const FakeOkno& okno, long tik)
{
    const TMapa& mapa = *hra.Mapa;
    const TUdaje& u = *hra.Udaje;
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y) {
            const int v = mapa.Data(x, y);
            const bool okraj = x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1;
            if (okraj) {
                ASSERT_TRUE(v >= 1 && v <= 7)
                    << "tick " << tik << ": border broken at " << x << "," << y;
            }
            ASSERT_LE(v, 120) << "tick " << tik;
            ASSERT_EQ(okno.Obrazovka(x, y), v)
                << "tick " << tik << ": screen differs at " << x << "," << y;
        }
    if (!hra.Hrac) return;
    int hadu = 0, zmizelych = 0;
    for (const THad* h = hra.Hrac.get(); h; h = h->Dalsi.get()) {
        if (h != hra.Hrac.get()) {
            ++hadu;
            if (h->Smer == 255) ++zmizelych;
        }
        if (h->Smer <= 3) {
            ASSERT_EQ(StopaVede(mapa, *h), "") << "tick " << tik << ", snake " << int(h->Barva);
        }
    }
    ASSERT_EQ(hadu, u.Hadu) << "tick " << tik;
    if (u.Hraje) {
        ASSERT_EQ(zmizelych, u.Mrtvych) << "tick " << tik;
    }
    ASSERT_EQ(okno.panely[1], "ŽIVOTŮ:  " + std::to_string(u.Zivoty));
    ASSERT_EQ(okno.panely[2],
              "HADŮ:  " + std::to_string(u.Hadu - u.Mrtvych) + "/" + std::to_string(u.Hadu));
    ASSERT_EQ(okno.panely[3], "BODŮ:  " + std::to_string(u.Body));
}

TEST(SoakTest, ThousandsOfTicksOverEveryShippedMap)
{
    const auto mapy = ShippedMaps();
    ASSERT_GE(mapy.size(), 12u) << "KOLVAR_BIN_DIR must hold the shipped maps";
    DocasnyAdresar adresar;
    for (const auto& m : mapy)
        std::filesystem::copy_file(std::filesystem::path(std::getenv("KOLVAR_BIN_DIR")) / m,
                                   adresar / m);

    long tiku = 0, urovni = 0;
    // Game after game, each starting on the next shipped map, until enough ticks were played.
    for (unsigned zarodek = 1; tiku < 60000; ++zarodek) {
        const std::string& prvni = mapy[zarodek % mapy.size()];
        {
            FakeOkno okno;
            MtNahoda nahoda(zarodek);
            std::mt19937 klavesy(zarodek * 7919u);
            FakeMediaPlayer hudba, zvuk;
            TMainForm hra(okno, nahoda, hudba, zvuk);
            hra.FormCreate(adresar.Cesta(), adresar.Cesta());
            hra.FormPaint();
            hra.Udaje->SetPrvniMapa(prvni);
            hra.menuNovaClick();
            int uroven = -1;
            // A game runs until its last life is gone or for 3000 ticks.
            for (int t = 0; t < 3000 && okno.Timer(Casovac::GameTimer); ++t) {
                StiskniKlavesy(hra, klavesy);
                hra.GameTimerTimer();
                ++tiku;
                if (hra.Udaje->Uroven != uroven) {
                    uroven = hra.Udaje->Uroven;
                    ++urovni;
                }
                Zkontroluj(hra, okno, tiku);
                if (::testing::Test::HasFatalFailure()) return;
            }
            // Not even the missing KOLVAR.TOP: that is a first start.
            ASSERT_TRUE(okno.chyby.empty()) << okno.chyby.front();
        }
    }
    RecordProperty("ticks", std::to_string(tiku));
    RecordProperty("levels", std::to_string(urovni));
    std::printf("soak: %ld ticks, %ld levels\n", tiku, urovni);
}

} // namespace
} // namespace kolvar::test
