// Taking a game back to an earlier tick and playing on from there: the game goes on exactly as if
// it had been played straight, over level ends and restarts, for two and four players.
#include "HraSeSemenem.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/SnimekHry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace kolvar::test {
namespace {

constexpr std::size_t NEJVIC_TIKU = 6000;

struct Hra {
    int hracu;
    std::uint32_t semeno;
};

// Each tick's fingerprint after it, the levels reached and the final scores of a game played
// straight.
struct Prubeh {
    std::vector<std::uint32_t> otisky;
    std::int32_t uroven = 0;
    std::vector<std::int32_t> body;
};

void Tik(TMainForm& hra, std::uint32_t semeno, std::size_t tik, int hracu, bool jenPrvni = false)
{
    for (int h = 0; h < hracu; ++h)
        if (!jenPrvni || h == 0)
            if (const auto k = KlavesaZeSemene(semeno, tik, h)) hra.KlavesaHrace(h, k);
    hra.GameTimerTimer();
}

std::vector<std::int32_t> Body(const TMainForm& hra)
{
    std::vector<std::int32_t> body;
    for (int h = 0; h < hra.Udaje->Hracu; ++h) body.push_back(hra.Udaje->BodyHrace(h));
    return body;
}

Prubeh Rovne(const std::string& mapy, const Hra& p)
{
    HraSeSemenem g(mapy, p.hracu, p.semeno);
    Prubeh v;
    for (std::size_t t = 0; t < NEJVIC_TIKU && g.hra.HraProbiha(); ++t) {
        Tik(g.hra, p.semeno, t, p.hracu);
        v.otisky.push_back(SnimekHry::Uloz(g.hra).Otisk());
        v.uroven = std::max(v.uroven, g.hra.Udaje->Uroven);
    }
    v.body = Body(g.hra);
    return v;
}

class SnimekHryTest : public ::testing::TestWithParam<Hra> {
protected:
    void SetUp() override { ZapisTriMapy(mapy); }
    DocasnyAdresar mapy;
};

// As a machine of a network game plays: its own player's keys at once, the others' predicted as
// none, and every few ticks (1 to 9) the others' real keys arrive; the game goes back to the
// snapshot before the first tick whose keys were wrong and plays on to the present again.
TEST_P(SnimekHryTest, BackAndAgainPlaysAsStraight)
{
    const Hra p = GetParam();
    const Prubeh rovne = Rovne(mapy.Cesta(), p);
    ASSERT_GE(rovne.uroven, 2) << "the game should run over several levels";

    HraSeSemenem g(mapy.Cesta(), p.hracu, p.semeno);
    std::vector<SnimekHry> pred; // before each tick
    std::size_t potvrzeno = 0;   // ticks played with every key known
    std::size_t navratu = 0;
    std::size_t t = 0;
    for (; t < rovne.otisky.size(); ++t) {
        pred.push_back(SnimekHry::Uloz(g.hra));
        Tik(g.hra, p.semeno, t, p.hracu, true);
        const std::size_t krok = 1 + t % 9;
        if ((t + 1) % krok != 0 && t + 1 != rovne.otisky.size()) continue;
        // The keys of ticks potvrzeno..t arrive.
        std::size_t prvniChybny = t + 1;
        for (std::size_t u = potvrzeno; u <= t && prvniChybny > t; ++u)
            for (int h = 1; h < p.hracu; ++h)
                if (KlavesaZeSemene(p.semeno, u, h) != 0) prvniChybny = std::min(prvniChybny, u);
        if (prvniChybny <= t) {
            ++navratu;
            ASSERT_TRUE(pred[prvniChybny].Obnov(g.hra));
            pred.resize(prvniChybny);
            for (std::size_t u = prvniChybny; u <= t; ++u) {
                pred.push_back(SnimekHry::Uloz(g.hra));
                Tik(g.hra, p.semeno, u, p.hracu);
            }
        }
        for (; potvrzeno <= t; ++potvrzeno) {
            const SnimekHry po = potvrzeno < t ? pred[potvrzeno + 1] : SnimekHry::Uloz(g.hra);
            ASSERT_EQ(po.Otisk(), rovne.otisky[potvrzeno]) << "tick " << potvrzeno;
        }
    }
    EXPECT_GT(navratu, 3u);
    EXPECT_FALSE(g.hra.HraProbiha());
    EXPECT_EQ(Body(g.hra), rovne.body);
}

INSTANTIATE_TEST_SUITE_P(Hraci, SnimekHryTest,
                         ::testing::Values(Hra{2, 7}, Hra{2, 1234}, Hra{4, 99}, Hra{4, 2026}));

TEST(SnimekHry, TakingBackRedrawsOnlyTheCellsThatDiffer)
{
    DocasnyAdresar mapy;
    ZapisTriMapy(mapy);
    HraSeSemenem g(mapy.Cesta(), 2, 5);
    for (std::size_t t = 0; t < 40; ++t) Tik(g.hra, 5, t, 2);
    const SnimekHry snimek = SnimekHry::Uloz(g.hra);
    const auto pole = g.hra.Mapa->Pole;
    const std::uint32_t otisk = snimek.Otisk();
    for (std::size_t t = 40; t < 60; ++t) Tik(g.hra, 5, t, 2);
    const auto jine = static_cast<int>(std::ranges::count_if(
        std::views::iota(0, POCET_BUNEK), [&](int i) { return g.hra.Mapa->Pole[i] != pole[i]; }));
    ASSERT_GT(jine, 0);

    const int nakresleno = g.okno.kresleni;
    ASSERT_TRUE(snimek.Obnov(g.hra));
    EXPECT_EQ(g.okno.kresleni - nakresleno, jine);
    EXPECT_EQ(g.hra.Mapa->Pole, pole);
    EXPECT_EQ(SnimekHry::Uloz(g.hra).Otisk(), otisk);
    // The status line tells the counters taken back.
    EXPECT_NE(g.okno.panely[0].find(std::to_string(g.hra.Udaje->Uroven)), std::string::npos);
}

} // namespace
} // namespace kolvar::test
