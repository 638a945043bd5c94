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

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <sys/stat.h>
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

// Another game saving into the same player's folder.
struct DalsiHra {
    FakeOkno okno;
    TTopForm top;
    NahravkyNejlepsich nahravky;
    Nahravka hra;

    explicit DalsiHra(const std::string& slozka) : top(okno, slozka), nahravky(slozka)
    {
        top.PredUlozenimZaznamu = [this](const TZaznam& z) { nahravky.PredUlozenim(z, hra); };
        top.PoUlozeniZaznamu = [this] { nahravky.PoUlozeni(); };
    }

    bool Zapis(std::int32_t body)
    {
        hra = NahravkaS(body);
        okno.odpovediVstupu.push_back("Jiná " + std::to_string(body));
        okno.cas += 0.001;
        return top.ZadejJmeno(body);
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
}

// An index the game cannot read as its own: a pipe, a link (here to a file outside the folder),
// a file over the size cap, one whose first line is not the index's. The next save stores its row
// all the same, but neither writes the index nor removes or adds a recording, and says why in one
// line on stderr; the rows show no recording. An index written with CR LF is read as lines.
TEST(NahravkyNejlepsich, IndexThatIsNotTheGamesOwnIsNeitherOverwrittenNorUsedToDelete)
{
    struct Pripad {
        const char* nazev;
        std::function<void(const DocasnyAdresar& hrac, const std::string& index)> priprav;
        bool citelny;
    };
    DocasnyAdresar venku;
    const std::string cizi = venku / "cizi.txt";
    const Pripad pripady[] = {
        {"pipe", [](const DocasnyAdresar&, const std::string& i) { ::mkfifo(i.c_str(), 0600); },
         false},
        {"link out of the folder",
         [&](const DocasnyAdresar&, const std::string& i) {
             std::ofstream(cizi) << "KOLVAR.TOP.idx 1\nnot the game's\n";
             std::filesystem::create_symlink(cizi, i);
         },
         false},
        {"over the cap",
         [](const DocasnyAdresar& h, const std::string&) {
             auto data = h.Precti(NahravkyNejlepsich::JmenoIndexu);
             data.resize(64 * 1024 + 1, '\n');
             h.Zapis(NahravkyNejlepsich::JmenoIndexu, data);
         },
         false},
        {"damaged first line",
         [](const DocasnyAdresar& h, const std::string&) {
             h.Zapis(NahravkyNejlepsich::JmenoIndexu, {'x', '\n', 0xFF});
         },
         false},
        {"CR LF",
         [](const DocasnyAdresar& h, const std::string&) {
             std::vector<unsigned char> crlf;
             for (const unsigned char c : h.Precti(NahravkyNejlepsich::JmenoIndexu)) {
                 if (c == '\n') crlf.push_back('\r');
                 crlf.push_back(c);
             }
             h.Zapis(NahravkyNejlepsich::JmenoIndexu, crlf);
         },
         true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Tabulka t;
        for (const int body : {500, 400, 300, 200, 100}) ASSERT_TRUE(t.Zapis(body));
        const std::string index = t.hrac / NahravkyNejlepsich::JmenoIndexu;
        if (!p.citelny) std::filesystem::remove(index);
        p.priprav(t.hrac, index);
        struct stat pred {};
        ASSERT_EQ(::lstat(index.c_str(), &pred), 0);
        const auto obsahCizi = DocasnyAdresar::PrectiCestu(cizi);
        const auto nahravky = t.Soubory();

        testing::internal::CaptureStderr();
        ASSERT_TRUE(t.Zapis(700));
        const std::string chyby = testing::internal::GetCapturedStderr();
        EXPECT_EQ(t.Radky()[1].Body, 700) << "the row is stored";
        if (p.citelny) {
            t.KazdyRadekMaSvouNahravku();
            EXPECT_EQ(t.Soubory(), t.VIndexu());
            EXPECT_EQ(chyby, "");
            continue;
        }
        EXPECT_EQ(t.Soubory(), nahravky) << "no recording added or removed";
        struct stat po {};
        ASSERT_EQ(::lstat(index.c_str(), &po), 0);
        EXPECT_EQ(po.st_ino, pred.st_ino);
        EXPECT_EQ(po.st_mode, pred.st_mode);
        EXPECT_EQ(po.st_size, pred.st_size);
        EXPECT_EQ(DocasnyAdresar::PrectiCestu(cizi), obsahCizi);
        EXPECT_EQ(std::count(chyby.begin(), chyby.end(), '\n'), 1) << chyby;
        EXPECT_NE(chyby.find(index), std::string::npos) << chyby;
        for (const auto& c : t.nahravky.NahravkyTabulky()) EXPECT_FALSE(c);
        std::filesystem::remove(cizi);
    }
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

// A second game saves while the first is between any two of its files (its recording, the
// index, the table, the index again, each removal): it waits until the first is done, and both
// rows keep their recordings. The lock on the table file alone was won anew by the second game
// as soon as the first had replaced the table, and the first then removed its recording.
TEST(NahravkyNejlepsich, SecondSaveStartedInsideTheFirstWaitsAndBothRowsKeepTheirRecordings)
{
    for (int krok = 1; krok <= 4; ++krok) {
        SCOPED_TRACE(testing::Message() << "after the first's file " << krok);
        Tabulka t;
        for (const int body : {500, 400, 300, 200, 100}) ASSERT_TRUE(t.Zapis(body));
        DalsiHra druha(t.hrac.Cesta());
        std::thread vlakno;
        std::atomic<bool> hotovo{false};
        bool druhaUlozila = false;
        bool predcasne = false;
        int kroku = 0;
        t.nahravky.PoKroku = [&] {
            if (++kroku != krok) return;
            vlakno = std::thread([&] {
                druhaUlozila = druha.Zapis(2000 + krok);
                hotovo = true;
            });
            // Given time to finish, it must still be waiting: the first save is not over.
            const auto konec = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (!hotovo && std::chrono::steady_clock::now() < konec)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            predcasne = hotovo;
        };
        ASSERT_TRUE(t.Zapis(1000 + krok));
        t.nahravky.PoKroku = nullptr;
        ASSERT_TRUE(vlakno.joinable()) << "the first save had that many files";
        vlakno.join();
        EXPECT_FALSE(predcasne) << "the second save did not wait for the first";
        EXPECT_TRUE(druhaUlozila);
        const auto radky = t.Radky();
        EXPECT_EQ(radky[1].Body, 2000 + krok);
        EXPECT_EQ(radky[2].Body, 1000 + krok);
        t.KazdyRadekMaSvouNahravku();
        EXPECT_EQ(t.Soubory(), t.VIndexu());
    }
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

// The parent's checks after saves of two games were killed: every row has its own recording or
// none, and every entry of the index names a recording that is there and reads.
void KazdyRadekSvouNeboZadnou(const Tabulka& t)
{
    const auto radky = t.Radky();
    const auto cesty = t.nahravky.NahravkyTabulky();
    for (int i = 1; i <= 5; ++i) {
        if (!cesty[i]) continue;
        EXPECT_EQ(NactiNahravku(*cesty[i]).Hraci.front().Body, radky[i].Body);
    }
    for (const auto& p : t.nahravky.Index())
        EXPECT_NO_THROW(NactiNahravku(t.hrac / p.Soubor)) << p.Soubor;
}

// Two games saving over and over into the same folder, one or both killed at random moments.
TEST(NahravkyNejlepsich, TwoGamesSavingAtOnceKilledAnywhereLeaveNothingDangling)
{
    Tabulka t;
    for (const int body : {500, 400, 300, 200, 100}) ASSERT_TRUE(t.Zapis(body));
    std::mt19937 los(34);
    std::int32_t body = 1000;
    for (int kolo = 0; kolo < 20; ++kolo) {
        SCOPED_TRACE(kolo);
        pid_t deti[2] = {};
        for (int i = 0; i < 2; ++i) {
            deti[i] = ::fork();
            ASSERT_GE(deti[i], 0);
            if (deti[i] == 0) {
                DalsiHra hra(t.hrac.Cesta());
                // A disk that is now and then slow between two files widens every window in
                // which the other game could come in.
                std::mt19937 prodleva(static_cast<unsigned>(kolo * 2 + i));
                hra.nahravky.PoKroku = [&] {
                    ::usleep(static_cast<useconds_t>(prodleva() % 3000));
                };
                // Each game's scores its own, always high enough to enter.
                for (int j = 1; j < 10000; ++j) hra.Zapis(body + 2 * j + i);
                ::_exit(0);
            }
        }
        // Many saves of both interleave before the kills, which may come in the middle of one.
        ::usleep(static_cast<useconds_t>(50000 + los() % 250000));
        const int prvni = static_cast<int>(los() % 2);
        ::kill(deti[prvni], SIGKILL);
        // The other saves alone for a while before it goes too.
        ::usleep(static_cast<useconds_t>(los() % 20000));
        ::kill(deti[1 - prvni], SIGKILL);
        for (const pid_t dite : deti) {
            int stav = 0;
            ::waitpid(dite, &stav, 0);
            ASSERT_TRUE(WIFSIGNALED(stav)) << "the saves were killed, not finished";
        }
        body += 100000;
        KazdyRadekSvouNeboZadnou(t);
    }

    // The next whole save clears what the killed ones left: one entry and one file a row.
    ASSERT_TRUE(t.Zapis(body));
    KazdyRadekSvouNeboZadnou(t);
    EXPECT_EQ(t.Soubory(), t.VIndexu());
}

} // namespace
} // namespace kolvar::test
