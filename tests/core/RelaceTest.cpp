// Machines of a network game in one process, over a network made up for the test that delays,
// jitters and drops messages: every machine confirms the same game tick for tick, ends with the
// same scores, and its recording replays offline to them.
#include "HraSeSemenem.h"

#include "base/MtNahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/SnimekHry.h"
#include "net/Relace.h"
#include "replay/TPrehravac.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace kolvar::net {
namespace {

using test::DocasnyAdresar;
using test::FakeMediaPlayer;
using test::FakeOkno;

// Fills a Start for hracu machines with the three maps that ZapisTriMapy wrote into mapy, a random
// state seeded by semeno and empty names. Ty is left for each Stroj to set.
Start StartHry(const DocasnyAdresar& mapy, int hracu, std::uint32_t semeno)
{
    Start s;
    s.Hracu = static_cast<std::uint8_t>(hracu);
    s.StavNahody = MtNahoda(semeno).Stav();
    s.PrvniMapa = "SITA.MAP";
    for (const char* m : {"SITA.MAP", "SITB.MAP", "SITC.MAP"})
        s.Mapy.push_back({m, mapy.Precti(m)});
    s.Jmena.assign(static_cast<std::size_t>(hracu), "");
    return s;
}

struct Stroj {
    // The comma expression sets Ty on this Stroj's own copy of s before Relace receives it, so
    // each machine learns its number. Only machine 0 is passed true, and the other tests treat it
    // as the host.
    Stroj(const DocasnyAdresar& mapy, Start s, int ja)
        : relace(okno, zvuk, mapy.Cesta(), (s.Ty = static_cast<std::uint8_t>(ja), s), ja == 0)
    {
    }
    // okno and zvuk are declared before relace, so both are built before relace's constructor is
    // handed them.
    FakeOkno okno;
    FakeMediaPlayer zvuk;
    Relace relace;
    std::vector<std::uint32_t> otisky; // of every confirmed tick
    bool mrtvy = false;                // its program was killed
};

// Left all zero, this is a network with no delay, no jitter and no loss.
struct Sit {
    int zpozdeni = 0; // ms one way
    int rozptyl = 0;  // ± ms
    int ztraty = 0;   // % of messages lost
};

// A message in flight. kdy is the made-up ms at which it arrives, od and komu are machine numbers,
// and bajty is the encoded Klavesy.
struct Zasilka {
    std::int64_t kdy;
    int od, komu;
    std::vector<std::uint8_t> bajty;
};

// Plays a whole game of `hracu` machines, one tick every 80 ms of made-up time.
struct Hra {
    // Every machine gets a copy of the same Start. nahoda_ is seeded by semeno, so the losses and
    // jitter repeat identically for a given case.
    Hra(const DocasnyAdresar& mapy, int hracu, std::uint32_t semeno, Sit sit)
        : semeno_(semeno), sit_(sit), nahoda_(semeno)
    {
        const Start s = StartHry(mapy, hracu, semeno);
        for (int h = 0; h < hracu; ++h) stroje.push_back(std::make_unique<Stroj>(mapy, s, h));
        // Machines start at time 0, and only once all of them are built.
        for (auto& s : stroje) s->relace.Zacatek(0);
    }

    // One ms of made-up time: messages due arrive, each machine ticks on its own clock (the
    // guests a little late, as over a real network) and sends what it has.
    void Krok(std::int64_t ted)
    {
        // Delivers, in the order posted, every message whose time has come and erases it; later
        // ones stay. A message to a dead machine is dropped unread.
        for (auto i = posta_.begin(); i != posta_.end();) {
            if (i->kdy > ted) {
                ++i;
                continue;
            }
            Stroj& s = *stroje[static_cast<std::size_t>(i->komu)];
            if (!s.mrtvy) {
                const auto z = Dekoduj(i->bajty);
                // Only Klavesy are ever posted, so bytes that fail to decode, or decode to another
                // kind, fail the test. Prijmi must accept every message that arrives.
                EXPECT_TRUE(z && std::holds_alternative<Klavesy>(*z));
                if (z) {
                    EXPECT_TRUE(s.relace.Prijmi(std::get<Klavesy>(*z), i->od, ted));
                }
            }
            i = posta_.erase(i);
        }
        for (std::size_t h = 0; h < stroje.size(); ++h) {
            Stroj& s = *stroje[h];
            if (s.mrtvy) continue;
            // Players that Vypadli reports as gone by time ted are marked before the machine
            // catches up.
            for (const int v : s.relace.Vypadli(ted)) s.relace.HracVypadl(v);
            s.relace.Dohon();
            // Machine h ticks when ted - 7h is a multiple of 80. Machine 0 ticks at 0, 80, 160;
            // machine 1 at 7, 87; machine 2 at 14, 94.
            if ((ted - static_cast<std::int64_t>(h) * 7) % 80 == 0) {
                if (s.relace.MuzeTiknout()) {
                    // A zero from KlavesaZeSemene presses no key on that tick; any other value is
                    // the local key for the machine's current tick.
                    if (const auto k =
                            test::KlavesaZeSemene(semeno_, s.relace.Tik(), static_cast<int>(h)))
                        s.relace.MistniKlavesa(static_cast<std::uint8_t>(k));
                    s.relace.Tikni();
                }
                // Keys go out every tick, also after the end: the others may still lack some.
                for (int komu = 0; komu < static_cast<int>(stroje.size()); ++komu)
                    for (const auto& z : s.relace.KOdeslani(komu))
                        Posli(ted, static_cast<int>(h), komu, z);
            }
            // Appends the fingerprint of each newly confirmed tick in order, so two machines'
            // lists compare tick by tick.
            while (s.otisky.size() < s.relace.Potvrzeno())
                s.otisky.push_back(
                    s.relace.OtiskPotvrzeneho(static_cast<std::uint32_t>(s.otisky.size())));
        }
    }

    // Drops ztraty percent of messages by drawing 0 to 99. The rest arrive after zpozdeni plus a
    // jitter drawn from -rozptyl to +rozptyl, never before now. With 25 and 10, the draw is 0 to
    // 20 less 10, giving a delay of 15 to 35 ms.
    void Posli(std::int64_t ted, int od, int komu, const Klavesy& z)
    {
        if (static_cast<int>(nahoda_() % 100) < sit_.ztraty) return;
        const int rozptyl =
            sit_.rozptyl ? static_cast<int>(nahoda_() % (2 * sit_.rozptyl + 1)) - sit_.rozptyl : 0;
        posta_.push_back({ted + std::max(0, sit_.zpozdeni + rozptyl), od, komu, Zakoduj(z)});
    }

    // True while any living machine still plays; a dead machine does not hold the game open.
    bool Bezi() const
    {
        for (const auto& s : stroje)
            if (!s->mrtvy && s->relace.Stav() == Relace::Vysledek::Bezi) return true;
        return false;
    }

    // Steps one ms at a time from odCasu until no living machine runs or the cap is reached. The
    // default cap is 40 minutes, 2,400,000 ms.
    void Dohraj(std::int64_t odCasu = 0, std::int64_t nejvic = 40 * 60 * 1000)
    {
        for (std::int64_t t = odCasu; t < nejvic && Bezi(); ++t) Krok(t);
    }

    std::vector<std::unique_ptr<Stroj>> stroje;

private:
    std::uint32_t semeno_;
    Sit sit_;
    std::mt19937 nahoda_;
    std::vector<Zasilka> posta_;
};

// A parameter set: the number of machines, the seed for the keys and the network, and the
// network's behaviour.
struct Pripad {
    int hracu;
    std::uint32_t semeno;
    Sit sit;
};

class RelaceTest : public ::testing::TestWithParam<Pripad> {
protected:
    // The maps are written afresh before each test; docasna is the folder for the offline replay.
    void SetUp() override { test::ZapisTriMapy(mapy); }
    DocasnyAdresar mapy;
    DocasnyAdresar docasna;
};

TEST_P(RelaceTest, EveryMachineConfirmsTheSameGame)
{
    const Pripad p = GetParam();
    Hra hra(mapy, p.hracu, p.semeno, p.sit);
    hra.Dohraj();
    const Stroj& host = *hra.stroje[0];
    // The host must finish the game; every other machine is then held to the host's fingerprints,
    // scores and board.
    ASSERT_EQ(host.relace.Stav(), Relace::Vysledek::Dohrana);
    EXPECT_GE(host.relace.Potvrzena().Udaje->Uroven, 2) << "a game over several levels";
    for (const auto& s : hra.stroje) {
        EXPECT_EQ(s->relace.Stav(), Relace::Vysledek::Dohrana)
            << "machine " << s->relace.Ja() << " at tick " << s->relace.Tik() << ", confirmed "
            << s->relace.Potvrzeno() << " of " << host.relace.Potvrzeno();
        EXPECT_EQ(s->otisky, host.otisky);
        EXPECT_EQ(s->relace.Body(), host.relace.Body());
        // The screen ends as the confirmed game did.
        EXPECT_EQ(s->relace.Hra().Mapa->Pole, host.relace.Potvrzena().Mapa->Pole);
    }
    if (p.sit.zpozdeni > 0) {
        // Over a delayed network some ticks must have been played again, so the case covers the
        // path where late keys roll the game back.
        EXPECT_GT(host.relace.ZnovuTiku(), 0u);
    }
    const auto zaznam = host.relace.Zaznam();
    ASSERT_TRUE(zaznam);
    // The host's recording, replayed offline in docasna, must agree with the game and give the
    // same scores.
    const VysledekPrehrani v = PrehrajBezOkna(*zaznam, docasna.Cesta());
    EXPECT_TRUE(v.Shoda) << v.Text;
    EXPECT_EQ(v.BodyHracu, host.relace.Body());
}

// Each case gives machines, seed, and {delay ms, ± jitter ms, % lost}.
INSTANTIATE_TEST_SUITE_P(Site, RelaceTest,
                         ::testing::Values(Pripad{2, 7, {0, 0, 0}}, Pripad{2, 1234, {25, 10, 2}},
                                           Pripad{2, 7, {75, 20, 10}}, Pripad{4, 99, {0, 0, 0}},
                                           Pripad{4, 2026, {75, 20, 10}},
                                           Pripad{4, 99, {25, 20, 2}}));

TEST_F(RelaceTest, AGuestWhoseMachineDiesCrashesOutAndTheOthersFinish)
{
    // After 8 s the third machine is marked dead; Krok then neither delivers to it nor lets it
    // tick or send.
    Hra hra(mapy, 3, 21, {25, 10, 2});
    hra.Dohraj(0, 8000);
    ASSERT_TRUE(hra.Bezi());
    hra.stroje[2]->mrtvy = true;
    hra.Dohraj(8000);
    for (int h : {0, 1}) {
        const Stroj& s = *hra.stroje[static_cast<std::size_t>(h)];
        EXPECT_EQ(s.relace.Stav(), Relace::Vysledek::Dohrana);
        EXPECT_EQ(s.otisky, hra.stroje[0]->otisky);
    }
    // In the game the others confirmed, the dead guest ends with no lives.
    EXPECT_EQ(hra.stroje[0]->relace.Potvrzena().Udaje->ZivotyHrace(2), 0);
    const auto v = PrehrajBezOkna(*hra.stroje[0]->relace.Zaznam(), docasna.Cesta());
    EXPECT_TRUE(v.Shoda) << v.Text;
}

TEST_F(RelaceTest, AGuestSendsOnlyHisOwnKeys)
{
    Hra hra(mapy, 3, 31, {});
    Relace& host = hra.stroje[0]->relace;
    Klavesy cizi;
    cizi.Hrac = 2;
    cizi.Tiky = {37};
    // Prijmi takes keys, the sending machine and the time. Machine 1 may not send keys that claim
    // to be player 2's.
    EXPECT_FALSE(host.Prijmi(cizi, 1, 0)) << "player 2's keys from player 1's machine";
    Relace& host2 = hra.stroje[1]->relace;
    cizi.Hrac = 1;
    EXPECT_FALSE(host2.Prijmi(cizi, 2, 0)) << "a guest hears the host only";
    EXPECT_FALSE(host2.Prijmi(cizi, 0, 0)) << "nobody else sends a machine's own keys";
}

TEST_F(RelaceTest, KeysFarAheadOfThePresentAreNotKept)
{
    Hra hra(mapy, 3, 61, {});
    Relace& host = hra.stroje[0]->relace;
    Klavesy z;
    z.Hrac = 1;
    // Each message covers NejvicTikuKlaves ticks, so the eight sent here cover 8 *
    // NejvicTikuKlaves ticks from tick 0, all at time 0.
    z.Tiky.assign(NejvicTikuKlaves, 0);
    for (std::uint32_t od = 0; od < 8 * NejvicTikuKlaves; od += NejvicTikuKlaves) {
        z.Od = od;
        EXPECT_TRUE(host.Prijmi(z, 1, 0));
    }
    const auto zpravy = host.KOdeslani(2);
    ASSERT_FALSE(zpravy.empty());
    // For player 1 the host reports 4 * NejvicNapred + 1 in Mam[1], not the full 8 *
    // NejvicTikuKlaves ticks that were sent.
    EXPECT_EQ(zpravy.front().Mam[1], 4 * Relace::NejvicNapred + 1);
}

TEST_F(RelaceTest, DifferingFingerprintsEndTheGame)
{
    Hra hra(mapy, 2, 41, {});
    hra.Dohraj(0, 2000);
    Relace& host = hra.stroje[0]->relace;
    ASSERT_GT(host.Potvrzeno(), 5u);
    // A real message from the guest is changed to claim 3 ticks confirmed, with a fingerprint one
    // off the host's for tick 2. Fingerprints index ticks from 0, so the mismatch is reported at
    // tick 2.
    Klavesy z = hra.stroje[1]->relace.KOdeslani(0).front();
    z.Potvrzeno = 3;
    z.Otisk = host.OtiskPotvrzeneho(2) + 1;
    host.Prijmi(z, 1, 2000);
    EXPECT_EQ(host.Stav(), Relace::Vysledek::Rozpor);
    EXPECT_EQ(host.TikRozporu(), 2u);
}

// A pause stops every machine at the host's tick: one that has played past it goes back, one
// behind plays on to it, and once their keys have crossed, every board is the same. Play then goes
// on from there to the same end.
TEST_F(RelaceTest, APauseStandsEveryBoardOnTheSameTick)
{
    struct Pripad {
        const char* jak;
        std::int64_t hostPozadu; // ms the host's clock lags the guests' at the pause
    };
    for (const Pripad p : {Pripad{"guests a tick or two ahead", 170}, Pripad{"in step", 0}}) {
        SCOPED_TRACE(p.jak);
        // No losses, so every key sent is sure to arrive; the 75 ms delay keeps the guests' view
        // late.
        Hra hra(mapy, 3, 71, {75, 20, 0});
        hra.Dohraj(0, 3000);
        ASSERT_TRUE(hra.Bezi());
        // The guests play on a little while the host's tick is late.
        for (auto& s : hra.stroje)
            if (s->relace.Ja() != 0)
                for (std::int64_t t = 0; t < p.hostPozadu; t += 80) {
                    s->relace.Dohon();
                    s->relace.Tikni();
                }
        Relace& host = hra.stroje[0]->relace;
        const std::uint32_t tik = host.Tik();
        if (p.hostPozadu > 0) {
            EXPECT_GT(hra.stroje[1]->relace.Tik(), tik) << "a guest to take back";
        }
        // Every machine, the host included, is told to stop at the host's tick read above.
        for (auto& s : hra.stroje) s->relace.Zastav(tik);
        hra.Dohraj(3000, 6000);
        for (auto& s : hra.stroje) {
            SCOPED_TRACE(s->relace.Ja());
            // After 3 s more, each machine stands at that tick with all of it confirmed, and its
            // whole state has the host's fingerprint.
            EXPECT_EQ(s->relace.Tik(), tik);
            EXPECT_EQ(s->relace.Potvrzeno(), tik);
            EXPECT_EQ(SnimekHry::Uloz(s->relace.Hra()).Otisk(),
                      SnimekHry::Uloz(host.Hra()).Otisk());
            EXPECT_EQ(s->relace.Hra().Mapa->Pole, host.Potvrzena().Mapa->Pole);
        }
        // Pokracuj resumes every machine, and the game must then end the same way on all of them.
        for (auto& s : hra.stroje) s->relace.Pokracuj();
        hra.Dohraj(6000);
        for (auto& s : hra.stroje) {
            EXPECT_EQ(s->relace.Stav(), Relace::Vysledek::Dohrana);
            EXPECT_EQ(s->otisky, hra.stroje[0]->otisky);
        }
        const auto v = PrehrajBezOkna(*host.Zaznam(), docasna.Cesta());
        EXPECT_TRUE(v.Shoda) << v.Text;
    }
}

TEST_F(RelaceTest, TicksPlayedAgainRingNoChime)
{
    // A 300 ms one-way delay with no jitter or loss makes the guest's keys always late, so the
    // host has to play ticks again.
    Hra hra(mapy, 2, 51, {300, 0, 0});
    std::size_t znovu = 0, zvoneni = 0;
    for (std::int64_t t = 0; t < 60000 && hra.Bezi(); ++t) {
        FakeMediaPlayer& zvuk = hra.stroje[0]->zvuk;
        const std::size_t pred = zvuk.volani.size();
        const auto znovuPred = hra.stroje[0]->relace.ZnovuTiku();
        const auto tikPred = hra.stroje[0]->relace.Tik();
        hra.Krok(t);
        // A step counts as replay only when the host's tick did not advance but its count of ticks
        // played again grew. Any sound calls made in such a step are added to zvoneni.
        if (hra.stroje[0]->relace.Tik() == tikPred &&
            hra.stroje[0]->relace.ZnovuTiku() > znovuPred) {
            ++znovu;
            zvoneni += zvuk.volani.size() - pred;
        }
    }
    // Replay-only steps must have happened at least once, and none of them may have made a sound.
    EXPECT_GT(znovu, 0u);
    EXPECT_EQ(zvoneni, 0u);
}

} // namespace
} // namespace kolvar::net
