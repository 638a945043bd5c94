// The best players keep the recordings of their games beside the table, tied to the rows by an
// index: rows that leave take their recordings with them, and a save killed at any moment loses
// no row's recording and leaves nothing that the next save does not clear.
#include "DocasnyAdresar.h"
#include "FakeOkno.h"

#include "base/MtNahoda.h"
#include "replay/NahravkaSoubor.h"
#include "replay/NahravkyNejlepsich.h"
#include "scores/TTabulka.h"
#include "scores/TTopForm.h"
#include "scores/TZaznam.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace kolvar::test {
namespace {

Nahravka NahravkaS(std::int32_t body)
{
    Nahravka n;
    n.StavNahody = MtNahoda(static_cast<std::uint32_t>(body)).Stav();
    n.Hraci = {{"", body}};
    n.PrvniMapa = "UROVEN1.MAP";
    n.Mapy = {{"UROVEN1.MAP", std::vector<std::uint8_t>(2612, 1)}};
    n.Dohrana = true;
    return n;
}

// The table of a player's folder with the recordings kept as the game keeps them.
struct Tabulka {
    DocasnyAdresar hrac;
    FakeOkno okno;
    TTopForm top{okno, hrac.Cesta()};
    NahravkyNejlepsich nahravky{hrac.Cesta()};
    Nahravka hra;

    Tabulka()
    {
        top.PredUlozenimZaznamu = [this](const TZaznam& z) { nahravky.PredUlozenim(z, hra); };
        top.PoUlozeniZaznamu = [this] { nahravky.PoUlozeni(); };
    }

    bool Zapis(std::int32_t body)
    {
        hra = NahravkaS(body);
        okno.odpovediVstupu.push_back("Hráč " + std::to_string(body));
        okno.cas += 0.001;
        return top.ZadejJmeno(body);
    }

    std::array<TZaznam, 6> Radky() const
    {
        FakeOkno o;
        TTabulka t(o, hrac.Cesta());
        t.Load();
        t.XORData();
        return t.Zaznamy;
    }

    std::set<std::string> Soubory() const
    {
        std::set<std::string> s;
        for (const auto& f : std::filesystem::directory_iterator(hrac.Cesta()))
            if (f.path().extension() == PriponaNahravky) s.insert(f.path().filename().string());
        return s;
    }

    std::set<std::string> VIndexu() const
    {
        std::set<std::string> s;
        for (const auto& p : nahravky.Index()) s.insert(p.Soubor);
        return s;
    }

    // Every row of the table plays its own game: the recording reads and holds its score.
    void KazdyRadekMaSvouNahravku() const
    {
        const auto radky = Radky();
        const auto cesty = nahravky.NahravkyTabulky();
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE(cesty[i]) << "row " << i << " (" << radky[i].Body << ")";
            EXPECT_EQ(NactiNahravku(*cesty[i]).Hraci.front().Body, radky[i].Body);
        }
    }
};

TEST(NahravkyNejlepsich, RowsKeepTheirRecordingsAndTakeThemWhenTheyLeave)
{
    Tabulka t;
    for (const int body : {300, 100, 500, 200, 400}) ASSERT_TRUE(t.Zapis(body));
    t.KazdyRadekMaSvouNahravku();
    EXPECT_EQ(t.Soubory().size(), 5u);
    EXPECT_EQ(t.Soubory(), t.VIndexu());

    // A better result pushes the lowest out, and its recording goes with it.
    const std::string nejhorsi = *t.nahravky.NahravkyTabulky()[5];
    ASSERT_TRUE(t.Zapis(600));
    EXPECT_FALSE(std::filesystem::exists(nejhorsi));
    t.KazdyRadekMaSvouNahravku();
    EXPECT_EQ(t.Soubory(), t.VIndexu());
    EXPECT_EQ(t.Soubory().size(), 5u);

    // One that does not enter changes nothing.
    const auto predtim = t.Soubory();
    EXPECT_FALSE(t.Zapis(50));
    EXPECT_EQ(t.Soubory(), predtim);
}

TEST(NahravkyNejlepsich, DamagedOrMissingRecordingOnlyMarksItsRow)
{
    Tabulka t;
    for (const int body : {500, 400, 300, 200, 100}) ASSERT_TRUE(t.Zapis(body));
    const auto cesty = t.nahravky.NahravkyTabulky();
    std::filesystem::remove(*cesty[2]);
    {
        std::ofstream(*cesty[4], std::ios::binary | std::ios::trunc) << "KOLVAREC to neni";
    }
    const auto ted = t.nahravky.NahravkyTabulky();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(ted[i].has_value(), i != 2 && i != 4) << "row " << i;

    // A damaged index marks rows, and a later save still works.
    t.hrac.Zapis(NahravkyNejlepsich::JmenoIndexu, {'x', '\n', 0xFF});
    for (const auto& c : t.nahravky.NahravkyTabulky()) EXPECT_FALSE(c);
    ASSERT_TRUE(t.Zapis(700));
    EXPECT_TRUE(t.nahravky.NahravkyTabulky()[1]);
}

TEST(NahravkyNejlepsich, LeftoversOfAKilledSaveGoWithTheNextOneAndNothingElseDoes)
{
    Tabulka t;
    for (const int body : {500, 400, 300, 200, 100}) ASSERT_TRUE(t.Zapis(body));
    // A recording written but never named, an entry of a row never stored, and the player's own
    // recordings beside them.
    const std::string sirotek = "KOLVAR.TOP.0123456789abcdef00000001.kolvarrec";
    t.hrac.Zapis(sirotek, {1, 2, 3});
    t.hrac.Zapis("moje.kolvarrec", {1});
    t.hrac.Zapis("KOLVAR.TOP.moje.kolvarrec", {1});
    auto index = t.hrac.Precti(NahravkyNejlepsich::JmenoIndexu);
    const std::string navic = "000003e7 40e5f98000000000 - " + sirotek + "\n";
    index.insert(index.end(), navic.begin(), navic.end());
    t.hrac.Zapis(NahravkyNejlepsich::JmenoIndexu, index);
    t.KazdyRadekMaSvouNahravku();

    ASSERT_TRUE(t.Zapis(600));
    EXPECT_FALSE(t.Soubory().contains(sirotek));
    EXPECT_FALSE(t.VIndexu().contains(sirotek));
    EXPECT_TRUE(t.Soubory().contains("moje.kolvarrec"));
    EXPECT_TRUE(t.Soubory().contains("KOLVAR.TOP.moje.kolvarrec"));
    EXPECT_EQ(t.VIndexu().size(), 5u);
}

// The parent's checks after a save was killed: every row still plays its own game, and every
// entry of the index names a recording that is there and reads.
void NicNeztraceno(const Tabulka& t)
{
    t.KazdyRadekMaSvouNahravku();
    for (const auto& p : t.nahravky.Index())
        EXPECT_NO_THROW(NactiNahravku(t.hrac / p.Soubor)) << p.Soubor;
}

TEST(NahravkyNejlepsich, SaveKilledAtAnyMomentLosesNoRowsRecordingAndLeavesNothingDangling)
{
    Tabulka t;
    for (const int body : {500, 400, 300, 200, 100}) ASSERT_TRUE(t.Zapis(body));
    // A sixth row's recording and entry from a save killed before the table took it: the next
    // save has more to remove.
    t.hrac.Zapis("KOLVAR.TOP.0123456789abcdef00000001.kolvarrec", {1});
    std::int32_t body = 1000;

    // Killed between any two of its files: before the recording, after it, after the index
    // names it, after the table, after the index lets rows go, after each removal.
    bool dokoncena = false;
    for (int krok = 1; !dokoncena && krok < 20; ++krok) {
        SCOPED_TRACE(krok);
        const pid_t dite = ::fork();
        ASSERT_GE(dite, 0);
        if (dite == 0) {
            int kroku = 0;
            auto dalsi = [&] {
                if (++kroku == krok) ::raise(SIGKILL);
            };
            t.nahravky.PoKroku = dalsi;
            t.top.PredUlozenimZaznamu = [&](const TZaznam& z) {
                dalsi();
                t.nahravky.PredUlozenim(z, t.hra);
            };
            t.top.PoUlozeniZaznamu = [&] {
                dalsi();
                t.nahravky.PoUlozeni();
            };
            t.Zapis(body);
            ::_exit(0);
        }
        int stav = 0;
        ::waitpid(dite, &stav, 0);
        dokoncena = WIFEXITED(stav);
        NicNeztraceno(t);
        body += 1000;
    }
    EXPECT_TRUE(dokoncena) << "some kill came after the save's last file";

    // Killed at random moments, in the middle of writing a file too.
    std::mt19937 los(31);
    for (int kolo = 0; kolo < 30; ++kolo) {
        SCOPED_TRACE(kolo);
        const pid_t dite = ::fork();
        ASSERT_GE(dite, 0);
        if (dite == 0) {
            for (int i = 1; i < 10000; ++i) t.Zapis(body + i);
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(los() % 15000));
        ::kill(dite, SIGKILL);
        int stav = 0;
        ::waitpid(dite, &stav, 0);
        ASSERT_TRUE(WIFSIGNALED(stav)) << "the saves were killed, not finished";
        body += 100000;
        NicNeztraceno(t);
    }

    // What the killed saves left, the next whole save clears: one entry and one file a row.
    ASSERT_TRUE(t.Zapis(body));
    t.KazdyRadekMaSvouNahravku();
    EXPECT_EQ(t.Soubory(), t.VIndexu());
    EXPECT_EQ(t.VIndexu().size(), 5u);
}

} // namespace
} // namespace kolvar::test
