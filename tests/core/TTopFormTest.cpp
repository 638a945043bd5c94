// The best-players rules: the rows the dialog shows and how a final score enters the table.
#include "DocasnyAdresar.h"
#include "FakeOkno.h"
#include "ObrazTop.h"

#include "base/ErrorMsg.h"
#include "base/Soubor.h"
#include "base/ZamekSouboru.h"
#include "scores/TTabulka.h"
#include "scores/TTopForm.h"
#include "scores/Win1250.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolvar::test {
namespace {

const char* const Kun1250 = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2";
const char* const KunUtf8 = "Žluťoučký kůň";

class TTopFormTest : public ::testing::Test {
protected:
    std::string Cesta() const { return adresar / "KOLVAR.TOP"; }
    std::vector<unsigned char> Soubor() const { return adresar.Precti("KOLVAR.TOP"); }
    void Zapis(const std::vector<PolozkaTop>& polozky) const
    {
        adresar.Zapis("KOLVAR.TOP", ObrazTop(polozky));
    }
    // A rewrite replaces the file, so an untouched file keeps its inode.
    ino_t Inode() const
    {
        struct stat st {};
        return ::stat(Cesta().c_str(), &st) == 0 ? st.st_ino : 0;
    }
    std::vector<std::string> Jmena()
    {
        std::vector<std::string> jmena;
        for (const TopRadek& r : top.FormShow()) jmena.push_back(r.Jmeno);
        return jmena;
    }
    static std::string Hlaseni(int kod, const std::string& text)
    {
        return ErrorMsgText(kod, text + "  (KOLVAR.TOP)");
    }

    DocasnyAdresar adresar;
    FakeOkno okno;
    TTopForm top{okno, adresar.Cesta()};
};

const std::vector<PolozkaTop> Tabulka{{"Adam", 900, 45000.75},
                                      {"Bo", 500, 44000.5},
                                      {"Cyril", 500, 43000.0},
                                      {"Dan", 300, 42000.25},
                                      {"Eva", 100, 41000.0}};

TEST_F(TTopFormTest, FormShowGivesNameScoreAndDayOfEveryEntry)
{
    Zapis({{Kun1250, 2147483647, 45000.99},
           {"", -2147483647 - 1, 0.0},
           {std::string(255, 'W'), 0, -1.25},
           {"a\x81z", 7, -0.5},
           {"x", -1, 2958465.5}});
    const auto radky = top.FormShow();
    EXPECT_TRUE(okno.chyby.empty());
    ASSERT_EQ(radky.size(), 5u);
    EXPECT_EQ(radky[0].Jmeno, KunUtf8);
    EXPECT_EQ(radky[0].Body, "2147483647");
    EXPECT_EQ(radky[0].Datum, (KalendarniDen{2023, 3, 15}));
    EXPECT_EQ(radky[1].Jmeno, "");
    EXPECT_EQ(radky[1].Body, "-2147483648");
    EXPECT_EQ(radky[1].Datum, (KalendarniDen{1899, 12, 30}));
    EXPECT_EQ(radky[2].Jmeno, std::string(255, 'W'));
    EXPECT_EQ(radky[2].Datum, (KalendarniDen{1899, 12, 29}));
    EXPECT_EQ(radky[3].Jmeno, "a?z"); // a byte the code page leaves undefined
    EXPECT_EQ(radky[3].Datum, (KalendarniDen{1899, 12, 30}));
    EXPECT_EQ(radky[4].Body, "-1");
    EXPECT_EQ(radky[4].Datum, (KalendarniDen{9999, 12, 31}));
}

TEST_F(TTopFormTest, AnyFileOfTheRightSizeShowsWithoutACrash)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Zapis({{"a", 5, nan}, {"b", 900, inf}, {"c", -3, -inf}, {"d", 1000, 1e300}, {"e", 2, -1e300}});
    const auto radky = top.FormShow();
    EXPECT_TRUE(okno.chyby.empty());
    ASSERT_EQ(radky.size(), 5u);
    const char* body[] = {"5", "900", "-3", "1000", "2"}; // file order, not sorted
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(radky[i].Body, body[i]);
        EXPECT_FALSE(radky[i].Datum);
    }

    for (unsigned seminko = 1; seminko <= 20; ++seminko) {
        std::vector<unsigned char> data(1340);
        std::mt19937 nahoda(seminko);
        for (auto& b : data) b = static_cast<unsigned char>(nahoda());
        adresar.Zapis("KOLVAR.TOP", data);
        EXPECT_EQ(top.FormShow().size(), 5u);
    }
    EXPECT_TRUE(okno.chyby.empty());
}

TEST(DenZDataTest, CalendarDayOrNone)
{
    struct Pripad {
        double datum;
        std::optional<KalendarniDen> den;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Pripad pripady[] = {
        {0.0, KalendarniDen{1899, 12, 30}},
        {1.0, KalendarniDen{1899, 12, 31}},
        {2.0, KalendarniDen{1900, 1, 1}},
        {60.0, KalendarniDen{1900, 2, 28}}, // 1900 was no leap year
        {61.0, KalendarniDen{1900, 3, 1}},
        {36526.0, KalendarniDen{2000, 1, 1}},
        {36585.0, KalendarniDen{2000, 2, 29}},
        {45000.5, KalendarniDen{2023, 3, 15}},
        {45000.9999999999, KalendarniDen{2023, 3, 16}}, // midnight to the millisecond
        {-0.5, KalendarniDen{1899, 12, 30}},            // the time of day is never negative
        {-1.75, KalendarniDen{1899, 12, 29}},
        {-693593.0, KalendarniDen{1, 1, 1}},
        {2958465.9, KalendarniDen{9999, 12, 31}},
        {-693594.0, std::nullopt},
        {2958466.0, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {std::numeric_limits<double>::max(), std::nullopt},
        {nan, std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.datum);
        EXPECT_EQ(DenZData(p.datum), p.den);
    }
}

TEST_F(TTopFormTest, WithoutAFileEveryShowShowsPlaceholdersWithoutABox)
{
    const auto radky = top.FormShow();
    EXPECT_TRUE(okno.chyby.empty());
    ASSERT_EQ(radky.size(), 5u);
    for (const TopRadek& r : radky) {
        EXPECT_EQ(r.Jmeno, "Neobsazeno");
        EXPECT_EQ(r.Body, "0");
        EXPECT_EQ(r.Datum, (KalendarniDen{2023, 3, 15})); // FakeOkno's clock
    }
    top.FormShow();
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_FALSE(std::filesystem::exists(Cesta()));
}

TEST_F(TTopFormTest, ScoreThatDoesNotQualifyAsksNothingAndWritesNothing)
{
    Zapis(Tabulka);
    const auto pred = Soubor();
    const ino_t inode = Inode();
    EXPECT_FALSE(top.ZadejJmeno(100)); // equal to the fifth
    EXPECT_FALSE(top.ZadejJmeno(-5));
    EXPECT_TRUE(okno.vstupy.empty());
    EXPECT_EQ(Soubor(), pred);
    EXPECT_EQ(Inode(), inode);
}

TEST_F(TTopFormTest, CancelWritesNothing)
{
    Zapis(Tabulka);
    const ino_t inode = Inode();
    okno.odpovediVstupu.push_back(std::nullopt);
    EXPECT_FALSE(top.ZadejJmeno(101));
    ASSERT_EQ(okno.vstupy.size(), 1u);
    EXPECT_EQ(okno.vstupy[0].titulek, "Nejlepší hráč");
    EXPECT_EQ(okno.vstupy[0].vyzva, "Zadejte své jméno:");
    EXPECT_EQ(okno.vstupy[0].hodnota, "");
    EXPECT_EQ(Inode(), inode);
    EXPECT_TRUE(okno.chyby.empty());
}

// A blank name names nobody: no row; the box offers the name last entered and reports it.
TEST_F(TTopFormTest, BlankNameWritesNothingAndTheLastNameIsOffered)
{
    Zapis(Tabulka);
    const ino_t inode = Inode();
    std::vector<std::string> zadana;
    top.Jmeno = "Účet";
    top.JmenoZadano = [&](const std::string& j) { zadana.push_back(j); };
    for (const char* prazdne : {"", "   ", "\t"}) {
        okno.odpovediVstupu.push_back(prazdne);
        EXPECT_FALSE(top.ZadejJmeno(101)) << '"' << prazdne << '"';
    }
    EXPECT_EQ(Inode(), inode);
    okno.odpovediVstupu.push_back("Bára");
    EXPECT_TRUE(top.ZadejJmeno(101));
    okno.odpovediVstupu.push_back("Bára");
    EXPECT_TRUE(top.ZadejJmeno(102));
    ASSERT_EQ(okno.vstupy.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(okno.vstupy[i].hodnota, "Účet");
    EXPECT_EQ(okno.vstupy[4].hodnota, "Bára");
    EXPECT_EQ(top.Jmeno, "Bára");
    EXPECT_EQ(zadana, (std::vector<std::string>{"Bára", "Bára"}));
    EXPECT_TRUE(okno.chyby.empty());
}

TEST_F(TTopFormTest, QualifyingScoreIsStoredInItsPlace)
{
    struct Pripad {
        std::int32_t body;
        std::string napsano;
        int misto;
        std::string ulozeno; // Windows-1250
    };
    const Pripad pripady[] = {
        {500, "Ota", 4, "Ota"}, // below the equal scores
        {1000, KunUtf8, 1, Kun1250},
        {101, std::string(300, 'x'), 5, std::string(255, 'x')},
        {300,
         [] {
             std::string s;
             for (int i = 0; i < 300; ++i) s += "ř";
             return s;
         }(),
         5, std::string(255, '\xF8')},
        {900, "日本 ☃ ok", 2, "?? ? ok"},
        {800, "Søren Núñez", 2, "Soren N\xFAnez"}, // letters the code page lacks: the nearest
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.body);
        Zapis(Tabulka);
        okno.cas = 45100.25 + p.body;
        okno.odpovediVstupu.push_back(p.napsano);
        EXPECT_TRUE(top.ZadejJmeno(p.body));

        const auto data = Soubor();
        ASSERT_EQ(data.size(), 1340u);
        EXPECT_EQ(JmenoVObrazu(data, p.misto), p.ulozeno);
        EXPECT_EQ(BodyVObrazu(data, p.misto), p.body);
        const auto radky = top.FormShow();
        ASSERT_EQ(radky.size(), 5u);
        EXPECT_EQ(radky[p.misto - 1].Jmeno, Win1250NaUtf8(p.ulozeno));
        EXPECT_EQ(radky[p.misto - 1].Body, std::to_string(p.body));
        EXPECT_EQ(radky[p.misto - 1].Datum, DenZData(okno.cas));
        // The rest keeps its order; the old fifth is gone.
        std::vector<std::string> ostatni;
        for (int i = 0; i < 5; ++i)
            if (i != p.misto - 1) ostatni.push_back(radky[i].Jmeno);
        std::vector<std::string> cekana{"Adam", "Bo", "Cyril", "Dan"};
        EXPECT_EQ(ostatni, cekana);
    }
    EXPECT_TRUE(okno.chyby.empty());
}

// The first start of a player: neither the table nor the player's folder exists yet.
TEST_F(TTopFormTest, FirstNameStoredCreatesTheFolderAndTheFileWithThePlaceholders)
{
    const std::string slozka = adresar / "data/kolvar/";
    TTopForm prvni(okno, slozka);
    EXPECT_FALSE(prvni.ZadejJmeno(0));
    EXPECT_TRUE(okno.vstupy.empty());
    EXPECT_FALSE(std::filesystem::exists(adresar / "data"));
    okno.odpovediVstupu.push_back("Ivo");
    EXPECT_TRUE(prvni.ZadejJmeno(1));
    EXPECT_TRUE(okno.chyby.empty());
    const auto data = DocasnyAdresar::PrectiCestu(slozka + "KOLVAR.TOP");
    ASSERT_EQ(data.size(), 1340u);
    EXPECT_EQ(JmenoVObrazu(data, 1), "Ivo");
    EXPECT_EQ(JmenoVObrazu(data, 2), "Neobsazeno");
    std::vector<std::string> jmena;
    for (const TopRadek& r : prvni.FormShow()) jmena.push_back(r.Jmeno);
    EXPECT_EQ(jmena, (std::vector<std::string>{"Ivo", "Neobsazeno", "Neobsazeno", "Neobsazeno",
                                               "Neobsazeno"}));
    EXPECT_TRUE(okno.chyby.empty());
}

TEST_F(TTopFormTest, ReadOnlyFileTakesTheNameButStaysAsItWas)
{
    Zapis(Tabulka);
    const auto pred = Soubor();
    std::filesystem::permissions(Cesta(), std::filesystem::perms::owner_read);
    okno.odpovediVstupu.push_back("Ivo");
    EXPECT_TRUE(top.ZadejJmeno(1)); // over the placeholders, and true although not saved
    EXPECT_EQ(okno.chyby, (std::vector<std::string>{Hlaseni(1004, "Přístup k souboru odepřen"),
                                                    Hlaseni(1005, "Přístup k souboru odepřen")}));
    EXPECT_EQ(Soubor(), pred);
}

// A game whose name box stays open until the test lets it go on.
class CekajiciOkno : public FakeOkno {
public:
    explicit CekajiciOkno(std::string jmeno) : jmeno_(std::move(jmeno)) {}
    std::optional<std::string> inputDialog(const std::string&, const std::string&,
                                           const std::string&) override
    {
        uBoxu.set_value();
        pokracuj.get_future().wait();
        return jmeno_;
    }
    std::promise<void> uBoxu;
    std::promise<void> pokracuj;

private:
    std::string jmeno_;
};

// One game over, run in its own thread as another program would run it.
struct Hra {
    Hra(const std::string& slozka, std::string jmeno, std::int32_t body)
        : okno(std::move(jmeno)), top(okno, slozka)
    {
        auto uBoxu = okno.uBoxu.get_future();
        vlakno = std::thread([this, body] { vysledek = top.ZadejJmeno(body); });
        uBoxu.wait();
    }
    void Dokonci()
    {
        okno.pokracuj.set_value();
        vlakno.join();
    }
    CekajiciOkno okno;
    TTopForm top;
    std::thread vlakno;
    bool vysledek = false;
};

TEST_F(TTopFormTest, TwoGamesAtTheNameBoxBothKeepTheirEntries)
{
    for (const bool prvniUlozi : {true, false}) {
        SCOPED_TRACE(prvniUlozi ? "the first at the box saves first" : "the second saves first");
        Zapis(Tabulka);
        Hra prvni(adresar.Cesta(), "Prvni", 600);
        Hra druha(adresar.Cesta(), "Druha", 400);
        (prvniUlozi ? prvni : druha).Dokonci();
        (prvniUlozi ? druha : prvni).Dokonci();
        EXPECT_TRUE(prvni.vysledek);
        EXPECT_TRUE(druha.vysledek);
        EXPECT_TRUE(prvni.okno.chyby.empty());
        EXPECT_TRUE(druha.okno.chyby.empty());
        EXPECT_EQ(Jmena(), (std::vector<std::string>{"Adam", "Prvni", "Bo", "Cyril", "Druha"}));
    }
}

// Two first games of a player: neither the table nor the folder exists while both names are typed.
TEST_F(TTopFormTest, TwoFirstGamesAtTheNameBoxBothKeepTheirEntries)
{
    const std::string slozka = adresar / "novy/kolvar/";
    Hra prvni(slozka, "Prvni", 600);
    Hra druha(slozka, "Druha", 400);
    prvni.Dokonci();
    druha.Dokonci();
    EXPECT_TRUE(prvni.vysledek && druha.vysledek);
    EXPECT_TRUE(prvni.okno.chyby.empty());
    EXPECT_TRUE(druha.okno.chyby.empty());
    std::vector<std::string> jmena;
    for (const TopRadek& r : TTopForm(okno, slozka).FormShow()) jmena.push_back(r.Jmeno);
    EXPECT_EQ(jmena, (std::vector<std::string>{"Prvni", "Druha", "Neobsazeno", "Neobsazeno",
                                               "Neobsazeno"}));
}

TEST_F(TTopFormTest, ResultPushedOutWhileTheNameWasTypedIsNotStored)
{
    Zapis(Tabulka);
    Hra hra(adresar.Cesta(), "Pozde", 150);
    Zapis({{"A", 1000}, {"B", 900}, {"C", 800}, {"D", 700}, {"E", 200}});
    const auto pred = Soubor();
    hra.Dokonci();
    EXPECT_FALSE(hra.vysledek);
    EXPECT_EQ(Soubor(), pred);
}

// The lock is won on a file that the game holding it then replaced, and a third game has locked
// the new file meanwhile: the waiting game must wait for that one too, or its entry is lost.
TEST_F(TTopFormTest, SaveWaitsForEveryGameThatHoldsTheTable)
{
    Zapis(Tabulka);
    auto drzitel = std::make_unique<ZamekSouboru>(Cesta());
    ASSERT_TRUE(drzitel->Drzen());
    Hra cekajici(adresar.Cesta(), "Ceka", 600);
    std::thread vlakno([&] { cekajici.Dokonci(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // now it waits for the lock

    // The holder saves its result by a replacement; a third game locks and reads the new file,
    // and only then does the holder let go. The third game saves what it read a while later.
    const auto noveDrzitele =
        ObrazTop({{"Adam", 900}, {"Drzi", 800}, {"Bo", 500}, {"Cyril", 500}, {"Dan", 300}});
    ZapisSoubor(Cesta(), std::vector<std::uint8_t>(noveDrzitele.begin(), noveDrzitele.end()));
    auto treti = std::make_unique<ZamekSouboru>(Cesta());
    ASSERT_TRUE(treti->Drzen());
    TTabulka tabulka(okno, adresar.Cesta());
    ASSERT_TRUE(tabulka.NactiZnovu());
    drzitel.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    tabulka.XORData();
    TZaznam z;
    z.Jmeno[0] = 5;
    std::copy_n("Treti", 5, z.Jmeno.begin() + 1);
    z.Body = 700;
    tabulka.VlozZaznam(z);
    tabulka.XORData();
    tabulka.Save();
    treti.reset();
    vlakno.join();
    EXPECT_TRUE(cekajici.vysledek);
    EXPECT_EQ(Jmena(), (std::vector<std::string>{"Adam", "Drzi", "Treti", "Ceka", "Bo"}));
}

// Another game that locked the table and was stopped there (Ctrl+Z, a debugger): a process of
// its own, as the lock is the other program's. Released when the child is killed.
class CiziZamek {
public:
    explicit CiziZamek(const std::string& cesta)
    {
        int roura[2];
        if (::pipe(roura) != 0) return;
        dite_ = ::fork();
        if (dite_ == 0) {
            const int fd = ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
            const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'z' : 'x';
            if (::write(roura[1], &ok, 1) != 1) ::_exit(1);
            for (;;) ::pause();
        }
        ::close(roura[1]);
        char odpoved = 0;
        drzi_ = dite_ > 0 && ::read(roura[0], &odpoved, 1) == 1 && odpoved == 'z';
        ::close(roura[0]);
    }
    ~CiziZamek() { Pust(); }
    void Pust()
    {
        if (dite_ <= 0) return;
        ::kill(dite_, SIGKILL);
        ::waitpid(dite_, nullptr, 0);
        dite_ = -1;
    }
    bool Drzi() const { return drzi_; }

private:
    pid_t dite_ = -1;
    bool drzi_ = false;
};

// Saving without the lock after the wait lost one of the two results without a word. Now the
// table stays as it was, the player is told, and the game goes on after a bounded wait.
TEST_F(TTopFormTest, TableLockedByAStoppedGameIsLeftAsItWasAndThePlayerIsTold)
{
    Zapis(Tabulka);
    const auto pred = Soubor();
    const ino_t inode = Inode();
    CiziZamek cizi(Cesta());
    ASSERT_TRUE(cizi.Drzi());
    okno.odpovediVstupu.push_back("Ivo");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(top.ZadejJmeno(600));
    const auto cekal = std::chrono::steady_clock::now() - start;
    EXPECT_GE(cekal, std::chrono::milliseconds(2900));
    EXPECT_LT(cekal, std::chrono::seconds(30));
    EXPECT_EQ(okno.zpravy, std::vector<std::string>{TTopForm::TextNeulozeno()});
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_EQ(Soubor(), pred);
    EXPECT_EQ(Inode(), inode);

    // Once the other game is gone, the next result is stored as usual.
    cizi.Pust();
    okno.zpravy.clear();
    okno.odpovediVstupu.push_back("Jan");
    EXPECT_TRUE(top.ZadejJmeno(600));
    EXPECT_TRUE(okno.zpravy.empty());
    EXPECT_EQ(Jmena(), (std::vector<std::string>{"Adam", "Jan", "Bo", "Cyril", "Dan"}));
}

// Without a player's folder no table is kept: the placeholders show, no name is asked for, and
// nothing is written, least of all into the current folder.
TEST_F(TTopFormTest, WithoutAPlayersFolderNothingIsAskedReadOrWritten)
{
    const auto puvodni = std::filesystem::current_path();
    std::filesystem::current_path(adresar.Cesta());
    Zapis(Tabulka); // a table in the current folder is not the player's
    const auto pred = Soubor();
    TTopForm bezSlozky(okno, "");
    std::vector<std::string> jmena;
    for (const TopRadek& r : bezSlozky.FormShow()) jmena.push_back(r.Jmeno);
    EXPECT_EQ(jmena, std::vector<std::string>(5, "Neobsazeno"));
    okno.odpovediVstupu.push_back("Ivo");
    EXPECT_FALSE(bezSlozky.ZadejJmeno(100000));
    EXPECT_EQ(okno.odpovediVstupu.size(), 1u);
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_TRUE(okno.zpravy.empty());
    EXPECT_EQ(Soubor(), pred);
    std::filesystem::current_path(puvodni);
}

// A window whose operations fail in ways no file operation does.
class VadneOkno : public FakeOkno {
public:
    std::optional<std::string> inputDialog(const std::string&, const std::string&,
                                           const std::string&) override
    {
        throw std::runtime_error("vstup selhal");
    }
    double now() const override { throw std::runtime_error(std::string(300, 'h')); }
};

TEST_F(TTopFormTest, OtherFailuresAreReportedAndNeverReachTheCaller)
{
    VadneOkno vadne;
    TTopForm vadny(vadne, adresar.Cesta());
    Zapis(Tabulka);
    EXPECT_FALSE(vadny.ZadejJmeno(1000));
    EXPECT_EQ(vadne.chyby, std::vector<std::string>{ErrorMsgText(1000, "vstup selhal")});

    // Without a file the placeholders need the clock, which fails here.
    std::filesystem::remove(Cesta());
    vadne.chyby.clear();
    EXPECT_TRUE(vadny.FormShow().empty());
    EXPECT_EQ(vadne.chyby, std::vector<std::string>{ErrorMsgText(1001, std::string(255, 'h'))});
}

TEST(Win1250Test, ConvertsBothWays)
{
    struct Pripad {
        std::string utf8;
        std::string bajty;
    };
    const Pripad pripady[] = {
        {KunUtf8, Kun1250},
        {"ĚŠČŘŽÝÁÍÉÚŮĎŤŇ ěščřžýáíéúůďťň",
         "\xCC\x8A\xC8\xD8\x8E\xDD\xC1\xCD\xC9\xDA\xD9\xCF\x8D\xD2 "
         "\xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xFA\xF9\xEF\x9D\xF2"},
        {"€ „“ – ˙", "\x80 \x84\x93 \x96 \xFF"},
        {"ASCII ~!", "ASCII ~!"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(Utf8NaWin1250(p.utf8), p.bajty);
        EXPECT_EQ(Win1250NaUtf8(p.bajty), p.utf8);
    }
}

TEST(Win1250Test, LettersTheCodePageLacksBecomeTheirNearestOthersAQuestionMark)
{
    struct Pripad {
        const char* napsano;
        const char* ulozeno; // UTF-8, as the table will show it
    };
    const Pripad pripady[] = {
        {"Søren Núñez", "Soren Núnez"},           // ú is in the code page, ñ and ø are not
        {"Æsa Þórr Ðuro", "AEsa THórr Đuro"},     // Ð looks as Đ, which the code page has
        {"Œuvre cœur", "OEuvre coeur"},           //
        {"Straße STRAẞE", "Straße STRASSE"},      // ß is in the code page, its capital is not
        {"Đorđe Łukasz Ősz", "Đorđe Łukasz Ősz"}, // all in the code page
        {"Nguyễn Văn Đức", "Nguyen Văn Đuc"},     // ễ is ê and a tilde, ê is e and a circumflex
        {"ǘ ǹ ȁ", "ü n a"},                       // taken apart until the code page has the rest
        {"c\u030C n\u0303 z\u0301\u0301", "č n ź"}, // a combining accent joins its letter
        {"Ｋｏｌｖａｒ", "Kolvar"},                 // full-width letters
        {"ĳs ŉ ǅ ﬁ", "ijs 'n Dž fi"},               // ligatures and digraphs spelled out
        {"ħ ı ŋ ŧ ſ", "h i n t s"},                 //
        {"日本 ☃ 😀 Ω", "?? ? ? ?"},                 // no Latin letter: a question mark
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(PrepisNa1250(p.napsano), p.ulozeno) << p.napsano;
        // The bytes stored are those of what the name box shows.
        EXPECT_EQ(Win1250NaUtf8(Utf8NaWin1250(p.napsano)), p.ulozeno) << p.napsano;
    }
    EXPECT_EQ(Utf8NaWin1250("Søren c\u030C"), "Soren \xE8");
    // Broken UTF-8, one mark per broken sequence: a lone lead byte, a stray continuation byte,
    // an overlong form, a surrogate.
    EXPECT_EQ(Utf8NaWin1250("a\xC5"
                            "b\x80"
                            "c\xC0\xAF"
                            "d\xED\xA0\x80"),
              "a?b?c?d?");
    EXPECT_EQ(Win1250NaUtf8("\x81\x83\x88\x90\x98"), "?????");
}

TEST(Win1250Test, TableAgreesWithTheSystemConverter)
{
    iconv_t prevod = ::iconv_open("UTF-8", "CP1250");
    if (prevod == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1250 in iconv";
    for (int b = 0x80; b <= 0xFF; ++b) {
        char vstup[1] = {static_cast<char>(b)};
        char vystup[8] = {};
        char* in = vstup;
        char* out = vystup;
        std::size_t zbyva = 1;
        std::size_t misto = sizeof vystup;
        const bool definovany = ::iconv(prevod, &in, &zbyva, &out, &misto) != std::size_t(-1);
        ::iconv(prevod, nullptr, nullptr, nullptr, nullptr);
        SCOPED_TRACE(b);
        const std::string bajt(1, static_cast<char>(b));
        if (definovany) {
            EXPECT_EQ(Win1250NaUtf8(bajt), std::string(vystup));
            EXPECT_EQ(Utf8NaWin1250(vystup), bajt);
        } else {
            EXPECT_EQ(Win1250NaUtf8(bajt), "?");
        }
    }
    ::iconv_close(prevod);
}

} // namespace
} // namespace kolvar::test
