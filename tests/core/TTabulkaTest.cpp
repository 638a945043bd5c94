// KOLVAR.TOP: its layout, the failures of reading and writing it, and the order of the table.
#include "DocasnyAdresar.h"
#include "FakeOkno.h"
#include "ObrazTop.h"

#include "base/ErrorMsg.h"
#include "base/ZamekSouboru.h"
#include "scores/TTabulka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kolvar::test {
namespace {

// The name field is length-prefixed: byte 0 holds the length and the characters follow from byte
// 1, so exactly that many bytes are read back.
std::string JmenoZaznamu(const TZaznam& z)
{
    return std::string(reinterpret_cast<const char*>(z.Jmeno.data() + 1), z.Jmeno[0]);
}

// The name is stored unscrambled; a test runs XORData before Save when the bytes on disk must be
// scrambled as the file holds them.
TZaznam Zaznam(const std::string& jmeno, std::int32_t body, double datum = 0.0)
{
    TZaznam z;
    z.Jmeno[0] = static_cast<std::uint8_t>(jmeno.size());
    std::copy(jmeno.begin(), jmeno.end(), z.Jmeno.begin() + 1);
    z.Body = body;
    z.Datum = datum;
    return z;
}

class TTabulkaTest : public ::testing::Test {
public:
    // Each table reads and writes KOLVAR.TOP inside this test's temporary folder.
    TTabulka Nova() { return TTabulka(okno, adresar.Cesta()); }
    std::string Cesta() const { return adresar / "KOLVAR.TOP"; }
    bool Existuje() const { return std::filesystem::exists(Cesta()); }
    std::vector<unsigned char> Soubor() const { return adresar.Precti("KOLVAR.TOP"); }
    void Zapis(const std::vector<unsigned char>& data) const { adresar.Zapis("KOLVAR.TOP", data); }
    std::vector<std::string> Soubory() const
    {
        std::vector<std::string> jmena;
        for (const auto& f : std::filesystem::directory_iterator(adresar.Cesta()))
            jmena.push_back(f.path().filename().string());
        return jmena;
    }
    // The expected box text for code kod names the file after two spaces, as every read (1004) and
    // write (1005) failure here is reported.
    static std::string Hlaseni(int kod, const std::string& text)
    {
        return ErrorMsgText(kod, text + "  (KOLVAR.TOP)");
    }
    // Checks placeholder rows 1..5. "Neobsazeno" has 10 characters, so bytes 11..255 lie past the
    // name and must stay zero; Datum is the fake window's clock.
    void OcekavejZastupce(const TTabulka& t) const
    {
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(JmenoZaznamu(t.Zaznamy[i]), "Neobsazeno");
            EXPECT_EQ(t.Zaznamy[i].Body, 0);
            EXPECT_EQ(t.Zaznamy[i].Datum, okno.cas);
            // Nothing of the file: the rest of the name field keeps what a new table holds.
            EXPECT_TRUE(std::all_of(t.Zaznamy[i].Jmeno.begin() + 11, t.Zaznamy[i].Jmeno.end(),
                                    [](std::uint8_t b) { return b == 0; }));
        }
    }

    DocasnyAdresar adresar;
    FakeOkno okno;
};

// A sorted image with a tie at 500, an empty name, a byte above 127 in a name, and a negative
// score and date.
const std::vector<PolozkaTop> Vzor{{"Adam", 900, 45000.25},
                                   {"B\xE1ra", 500, 44000.5},
                                   {"", 500, 43000.0},
                                   {"Dan", 300, 42000.75},
                                   {"Eva", -100, -1.5}};

// No table yet is a first start, not a failure: no box.
TEST_F(TTabulkaTest, MissingFileGivesPlaceholdersSilentlyAndCreatesNothing)
{
    TTabulka t = Nova();
    t.Load();
    EXPECT_TRUE(okno.chyby.empty());
    // The placeholder name comes scrambled, like every name straight from the file.
    EXPECT_NE(JmenoZaznamu(t.Zaznamy[1]), "Neobsazeno");
    t.XORData();
    OcekavejZastupce(t);
    // Entry is strict: a score of 0 only ties the placeholders' 0 and stays out, while 1 enters.
    EXPECT_FALSE(t.BudeVTabulce(0));
    EXPECT_TRUE(t.BudeVTabulce(1));
    // Load left no file and no lock file behind.
    EXPECT_TRUE(Soubory().empty());
}

TEST_F(TTabulkaTest, UnreadableFilesGivePlaceholdersAndStayUntouched)
{
    struct Pripad {
        const char* nazev;
        std::function<void(TTabulkaTest&)> priprav;
        const char* text;
    };
    // Builds a case that writes a valid 1340-byte image cut to n bytes; 1339 is one byte short,
    // and 0 gives an empty file.
    auto kratky = [](std::size_t n) {
        return [n](TTabulkaTest& t) {
            auto data = ObrazTop(Vzor);
            data.resize(n);
            t.Zapis(data);
        };
    };
    const Pripad pripady[] = {
        {"one byte short", kratky(1339), "Čtení za koncem souboru"},
        {"empty", kratky(0), "Čtení za koncem souboru"},
        // The read-only attribute of the original platform: no write bit at all, even for root.
        {"read-only",
         [](TTabulkaTest& t) {
             t.Zapis(ObrazTop(Vzor));
             std::filesystem::permissions(t.Cesta(), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read |
                                                         std::filesystem::perms::others_read);
         },
         "Přístup k souboru odepřen"},
        {"a directory", [](TTabulkaTest& t) { std::filesystem::create_directory(t.Cesta()); },
         "Přístup k souboru odepřen"},
        // Something is there, only not what it points at: not a first start.
        {"a link to nothing",
         [](TTabulkaTest& t) { std::filesystem::create_symlink(t.adresar / "nic", t.Cesta()); },
         "Soubor nenalezen"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case starts from nothing at the path, because the previous case may have left a
        // directory or a link there.
        std::filesystem::remove_all(Cesta());
        okno.chyby.clear();
        p.priprav(*this);
        // Only a regular file has bytes to compare afterwards; a directory or a dangling link
        // gives an empty snapshot.
        const auto pred =
            std::filesystem::is_regular_file(Cesta()) ? Soubor() : std::vector<unsigned char>{};
        TTabulka t = Nova();
        t.Load();
        // Each case gives exactly one read box (1004) with its own text, and the table falls back
        // to placeholders.
        EXPECT_EQ(okno.chyby, std::vector<std::string>{Hlaseni(1004, p.text)});
        t.XORData();
        OcekavejZastupce(t);
        if (std::filesystem::is_regular_file(Cesta())) {
            EXPECT_EQ(Soubor(), pred);
        }
        // Gives the owner back full rights, so the next case's remove_all and the folder cleanup
        // can delete what is there.
        if (std::filesystem::exists(Cesta()))
            std::filesystem::permissions(Cesta(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
    }
}

// The player's folder is made by the first save, with any missing folder above it, for its
// owner alone; reading never makes it.
TEST_F(TTabulkaTest, MissingFolderIsAFirstStartAndTheSaveMakesIt)
{
    // None of the three folders below the temporary one exists yet.
    const std::string slozka = adresar / "domov/.local/share/kolvar/";
    TTabulka t(okno, slozka);
    t.Load();
    // Load on a missing folder creates nothing.
    EXPECT_FALSE(std::filesystem::exists(adresar / "domov"));
    t.Save();
    EXPECT_TRUE(okno.chyby.empty());
    // The 1340 bytes are five entries of 268 each: a 256-byte name field, a 4-byte score and an
    // 8-byte date.
    EXPECT_EQ(std::filesystem::file_size(slozka + "KOLVAR.TOP"), 1340u);
    // Both the new intermediate folder and the player's folder get owner-only rights (0700).
    for (const std::string& s : {adresar / "domov", slozka})
        EXPECT_EQ(std::filesystem::status(s).permissions(), std::filesystem::perms::owner_all) << s;
}

// A file where a folder should be: no table can be there, and both ways say so.
TEST_F(TTabulkaTest, FolderThatIsAFileIsAnInvalidFilename)
{
    // A one-byte regular file at KOLVAR.TOP, which the paths below then use as a folder.
    Zapis({1});
    for (const std::string& slozka : {Cesta() + "/", Cesta() + "/kolvar/"}) {
        SCOPED_TRACE(slozka);
        okno.chyby.clear();
        TTabulka t(okno, slozka);
        t.Load();
        t.Save();
        // Load and Save each report their own code with the same text, and neither one creates
        // anything under the file.
        EXPECT_EQ(okno.chyby, (std::vector<std::string>{Hlaseni(1004, "Neplatné jméno souboru"),
                                                        Hlaseni(1005, "Neplatné jméno souboru")}));
    }
    EXPECT_EQ(Soubor(), std::vector<unsigned char>{1});
}

// An earlier install kept the table beside the program. It is copied into the player's folder
// the first time a table is needed, read from there ever after, and never changed or removed.
TEST_F(TTabulkaTest, OldTableIsCopiedOnceAndLeftAsItWas)
{
    DocasnyAdresar stara;
    const auto obraz = ObrazTop(Vzor);
    stara.Zapis("KOLVAR.TOP", obraz);
    // Owned by the system in such an install: the player may only read it.
    std::filesystem::permissions(stara / "KOLVAR.TOP", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
    // The inode and mode are recorded so the check below can show that the old file was neither
    // replaced nor given other rights.
    struct stat pred {};
    ASSERT_EQ(::stat((stara / "KOLVAR.TOP").c_str(), &pred), 0);
    std::filesystem::create_directory(stara / "lib");
    // The old locations are tried in order: a missing path, an unreadable directory, then the
    // readable file, which is the one taken.
    std::filesystem::create_directory(stara / "lib/KOLVAR.TOP"); // cannot be read: passed over
    const std::vector<std::string> stare{stara / "chybi/KOLVAR.TOP", stara / "lib/KOLVAR.TOP",
                                         stara / "KOLVAR.TOP"};
    const std::string slozka = adresar / "kolvar/";

    TTabulka t(okno, slozka, stare);
    t.Load();
    EXPECT_TRUE(okno.chyby.empty());
    t.XORData();
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(JmenoZaznamu(t.Zaznam(i)), Vzor[i - 1].jmeno);
    // The player's folder now holds a byte-for-byte copy of the old table.
    EXPECT_EQ(DocasnyAdresar::PrectiCestu(slozka + "KOLVAR.TOP"), obraz);
    struct stat po {};
    ASSERT_EQ(::stat((stara / "KOLVAR.TOP").c_str(), &po), 0);
    EXPECT_EQ(po.st_ino, pred.st_ino);
    EXPECT_EQ(po.st_mode, pred.st_mode);
    EXPECT_EQ(stara.Precti("KOLVAR.TOP"), obraz);
    EXPECT_TRUE(std::filesystem::is_directory(stara / "lib/KOLVAR.TOP"));

    // The player's own table from now on, also when the old one changes later.
    t.VlozZaznam(Zaznam("Nový", 1000));
    // Scrambles the plain name that VlozZaznam stored, so Save writes it as the file format
    // expects.
    t.XORData();
    t.Save();
    // Write permission is added only so the test itself can change the old table.
    std::filesystem::permissions(stara / "KOLVAR.TOP", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    stara.Zapis("KOLVAR.TOP", ObrazTop({{"Jiný", 5000, 45000.0}}));
    // A new table on the same folder reads the player's copy: the old file's 5000 entry is
    // ignored, and Adam drops to second below the 1000 entry.
    TTabulka znovu(okno, slozka, stare);
    znovu.Load();
    znovu.XORData();
    EXPECT_EQ(JmenoZaznamu(znovu.Zaznam(1)), "Nový");
    EXPECT_EQ(JmenoZaznamu(znovu.Zaznam(2)), "Adam");
    EXPECT_TRUE(okno.chyby.empty());
}

// Two games started for the first time at once: the other one copied the old table and is
// saving a result under the lock. This one waits for the lock and reads that table instead of
// writing the old one over it.
TEST_F(TTabulkaTest, FirstStartCopiesNoOldTableOverOneAnotherGameSavedMeanwhile)
{
    DocasnyAdresar stara;
    stara.Zapis("KOLVAR.TOP", ObrazTop(Vzor));
    const std::string slozka = adresar / "kolvar/";
    // The folder exists but holds no table, so this game is on its first start.
    std::filesystem::create_directories(slozka);
    const auto jejich = ObrazTop({{"Jiný", 5000, 45000.0}});
    std::thread jinaHra;
    {
        // The lock for KOLVAR.TOP lives in a separate file, named TTabulka::JmenoZamku, in the
        // same folder.
        auto zamek = std::make_unique<ZamekSouboru>(slozka + "KOLVAR.TOP",
                                                    slozka + TTabulka::JmenoZamku);
        ASSERT_TRUE(zamek->Drzen());
        // The thread takes ownership of the lock, writes the other game's table after 300 ms, and
        // only then releases the lock by resetting it; Load has to wait through all of this.
        jinaHra = std::thread([&, zamek = std::move(zamek)]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            std::ofstream(slozka + "KOLVAR.TOP", std::ios::binary)
                .write(reinterpret_cast<const char*>(jejich.data()),
                       static_cast<std::streamsize>(jejich.size()));
            zamek.reset();
        });
    }
    TTabulka t(okno, slozka, {stara / "KOLVAR.TOP"});
    t.Load();
    jinaHra.join();
    EXPECT_TRUE(okno.chyby.empty());
    t.XORData();
    EXPECT_EQ(JmenoZaznamu(t.Zaznam(1)), "Jiný");
    // The other game's bytes survive, so no old table was copied over them.
    EXPECT_EQ(DocasnyAdresar::PrectiCestu(slozka + "KOLVAR.TOP"), jejich);
}

TEST_F(TTabulkaTest, LayoutIsLittleEndianWithOnlyTheNameCharactersScrambled)
{
    TTabulka t = Nova();
    t.Zaznamy[1] = Zaznam("AB", -2, 45000.5);
    // Byte 3 lies past the two-character name, so it is written as it stands and not scrambled.
    t.Zaznamy[1].Jmeno[3] = 0x55; // after the name: left as it is
    t.Zaznamy[5] = Zaznam("Z", 0x01020304, -1.5);
    t.XORData();
    t.Save();
    EXPECT_TRUE(okno.chyby.empty());
    const auto data = Soubor();
    ASSERT_EQ(data.size(), 1340u);

    // A zero key would leave the scrambled bytes equal to the plain ones, and the checks below
    // would prove nothing.
    static_assert(TTabulka::KlicJmen != 0);
    EXPECT_EQ(data[0], 2);
    EXPECT_EQ(data[1], 'A' ^ TTabulka::KlicJmen);
    EXPECT_EQ(data[2], 'B' ^ TTabulka::KlicJmen);
    EXPECT_EQ(data[3], 0x55);
    // Bytes 256..259 hold the score as a little-endian int32, and 260..267 hold the date as a
    // little-endian IEEE-754 double.
    EXPECT_EQ(std::vector<unsigned char>(data.begin() + 256, data.begin() + 268),
              (std::vector<unsigned char>{0xFE, 0xFF, 0xFF, 0xFF, // -2
                                          0x00, 0x00, 0x00, 0x00, 0x10, 0xF9, 0xE5, 0x40}));
    // The fifth entry starts at 4 × 268 = 1072 and runs to the end at 1340.
    const std::size_t paty = 4 * 268;
    EXPECT_EQ(data[paty], 1);
    EXPECT_EQ(data[paty + 1], 'Z' ^ TTabulka::KlicJmen);
    EXPECT_EQ(std::vector<unsigned char>(data.begin() + paty + 256, data.end()),
              (std::vector<unsigned char>{0x04, 0x03, 0x02, 0x01, // 0x01020304
                                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xBF}));
    // Empty entries between them: all zero.
    EXPECT_TRUE(std::all_of(data.begin() + 268, data.begin() + paty,
                            [](unsigned char b) { return b == 0; }));
}

TEST_F(TTabulkaTest, LongerFileLoadsItsFirstBytesAndIsSavedBackExactly)
{
    auto data = ObrazTop(Vzor);
    std::mt19937 nahoda(7);
    // Random bytes fill each name field past its name, from 1 + length up to 255.
    for (int i = 0; i < 5; ++i) // junk after every name, which must survive as it is
        for (std::size_t k = 1 + Vzor[i].jmeno.size(); k < 256; ++k)
            data[268 * i + k] = static_cast<unsigned char>(nahoda());
    auto delsi = data;
    // 100 extra bytes follow the 1340 that Load reads.
    delsi.insert(delsi.end(), 100, 0xEE);
    Zapis(delsi);

    TTabulka t = Nova();
    t.Load();
    EXPECT_TRUE(okno.chyby.empty());
    t.XORData();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(JmenoZaznamu(t.Zaznam(i)), Vzor[i - 1].jmeno);
        EXPECT_EQ(t.Zaznam(i).Body, Vzor[i - 1].body);
        EXPECT_EQ(t.Zaznam(i).Datum, Vzor[i - 1].datum);
    }
    t.XORData();
    t.Save();
    EXPECT_TRUE(okno.chyby.empty());
    // Save writes back exactly 1340 bytes with the junk kept, so the extra 100 bytes are gone.
    EXPECT_EQ(Soubor(), data);
    // No temporary or lock file is left beside the table.
    EXPECT_EQ(Soubory(), std::vector<std::string>{"KOLVAR.TOP"});
}

TEST_F(TTabulkaTest, XORDataTwiceChangesNoByte)
{
    std::vector<unsigned char> data(1340);
    std::mt19937 nahoda(11);
    for (auto& b : data) b = static_cast<unsigned char>(nahoda());
    data[0] = 255; // a full-length name
    data[268] = 0; // an empty one
    Zapis(data);
    TTabulka t = Nova();
    t.Load();
    const auto pred = t.Zaznamy;
    t.XORData();
    // Entry 1 has 255 characters and so changes; entry 2 has length 0, so nothing in it is
    // touched.
    EXPECT_NE(t.Zaznamy[1].Jmeno, pred[1].Jmeno);
    EXPECT_EQ(t.Zaznamy[2].Jmeno, pred[2].Jmeno);
    for (int i = 1; i <= 5; ++i) {
        const int delka = pred[i].Jmeno[0];
        for (int k = 0; k < 256; ++k) {
            // Only bytes 1..length are XORed; the length byte and the bytes after the name keep
            // their values.
            const bool znak = k >= 1 && k <= delka;
            EXPECT_EQ(t.Zaznamy[i].Jmeno[k],
                      znak ? pred[i].Jmeno[k] ^ TTabulka::KlicJmen : pred[i].Jmeno[k]);
        }
    }
    t.XORData();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(t.Zaznamy[i].Jmeno, pred[i].Jmeno);
        EXPECT_EQ(t.Zaznamy[i].Body, pred[i].Body);
        // Dates are compared bit for bit, because the random bytes may form a NaN, which never
        // compares equal as a double.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(t.Zaznamy[i].Datum),
                  std::bit_cast<std::uint64_t>(pred[i].Datum));
    }
}

TEST(VlozZaznamTest, InsertsBelowEqualScoresAndDropsTheFifth)
{
    struct Pripad {
        std::array<std::int32_t, 5> pred;
        std::int32_t nove;
        int misto; // 0: does not enter
    };
    // Example: 500 into {900, 500, 500, 300, 100}. The first score smaller than 500 is 300 at
    // place 4, so the new entry goes there, below both equal scores, and 100 drops out.
    const Pripad pripady[] = {
        {{900, 500, 500, 300, 100}, 500, 4},
        {{900, 500, 500, 300, 100}, 1000, 1},
        {{900, 500, 500, 300, 100}, 101, 5},
        {{900, 500, 500, 300, 100}, 100, 0},
        {{900, 500, 500, 300, 100}, 50, 0},
        {{0, 0, 0, 0, 0}, 1, 1},
        {{0, 0, 0, 0, 0}, 0, 0},
        {{0, 0, 0, 0, -5}, -3, 5},
        // Out of order, as a file may hold it: the first smaller score decides.
        {{100, 900, 0, 500, 300}, 200, 1},
        {{100, 900, 0, 500, 300}, 50, 3},
        {{100, 900, 0, 500, 300}, 300, 1},
        {{100, 900, 0, 500, 400}, 100, 3},
    };
    FakeOkno okno;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message()
                     << p.nove << " into " << ::testing::PrintToString(p.pred));
        // The folder is never used, because no Load or Save runs.
        TTabulka t(okno, "/");
        for (int i = 1; i <= 5; ++i)
            t.Zaznamy[i] = Zaznam(std::string(1, char('0' + i)), p.pred[i - 1]);
        const auto pred = t.Zaznamy;
        // BudeVTabulce looks only at the fifth score. For 100 into {100, 900, 0, 500, 400} it
        // gives false (100 is not above 400), yet VlozZaznam still places 100 third, before the 0.
        EXPECT_EQ(t.BudeVTabulce(p.nove), p.nove > p.pred[4]);
        t.VlozZaznam(Zaznam("nový", p.nove, 1.0));

        std::vector<std::string> cekana;
        for (int i = 1; i <= 5; ++i) cekana.push_back(JmenoZaznamu(pred[i]));
        if (p.misto != 0) {
            // The expected order is the old names with the new one inserted at its place and the
            // last name pushed off.
            cekana.insert(cekana.begin() + (p.misto - 1), "nový");
            cekana.pop_back();
        }
        std::vector<std::string> jmena;
        for (int i = 1; i <= 5; ++i) jmena.push_back(JmenoZaznamu(t.Zaznam(i)));
        EXPECT_EQ(jmena, cekana);
        if (p.misto != 0) {
            EXPECT_EQ(t.Zaznam(p.misto).Body, p.nove);
        }
    }
}

TEST_F(TTabulkaTest, SavingKeepsThePermissionsOfTheOldFile)
{
    Zapis(ObrazTop(Vzor));
    // Mode 0640 is set, and it must survive the rewrite.
    std::filesystem::permissions(Cesta(), std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_write |
                                              std::filesystem::perms::group_read);
    TTabulka t = Nova();
    t.Load();
    t.Save();
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_EQ(std::filesystem::status(Cesta()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// A full disk, made with the file size limit: it stops root as well.
class PlnyDisk {
public:
    // SIGXFSZ is ignored, so a write past the soft size limit fails with an error instead of
    // ending the process; only the soft limit is lowered to bajtu.
    explicit PlnyDisk(rlim_t bajtu)
    {
        puvodniSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &puvodni_);
        rlimit mez = puvodni_;
        mez.rlim_cur = bajtu;
        ::setrlimit(RLIMIT_FSIZE, &mez);
    }
    // Restores the limit first and then the signal handler, so no file-size signal can arrive with
    // the default handler while the low limit is still in force.
    ~PlnyDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &puvodni_);
        std::signal(SIGXFSZ, puvodniSignal_);
    }

private:
    rlimit puvodni_{};
    void (*puvodniSignal_)(int) = nullptr;
};

TEST_F(TTabulkaTest, FailedSaveKeepsTheOldFile)
{
    const auto stary = ObrazTop(Vzor);
    Zapis(stary);
    TTabulka t = Nova();
    t.Load();
    t.XORData();
    t.VlozZaznam(Zaznam("Nový", 1000));
    t.XORData();
    {
        // A limit of 1000 bytes is under the 1340 needed, so writing the whole table fails.
        PlnyDisk plny(1000);
        t.Save();
    }
    EXPECT_EQ(okno.chyby, std::vector<std::string>{Hlaseni(1005, "Disk je plný")});
    // The old file keeps its bytes and no partial temporary file remains.
    EXPECT_EQ(Soubor(), stary);
    EXPECT_EQ(Soubory(), std::vector<std::string>{"KOLVAR.TOP"});

    // Once there is room again the same table is written whole.
    t.Save();
    EXPECT_EQ(JmenoVObrazu(Soubor(), 1), "Nový");
}

TEST_F(TTabulkaTest, ReadOnlyFileIsNotReplaced)
{
    const auto stary = ObrazTop(Vzor);
    Zapis(stary);
    // Only the owner's read bit is left; the folder stays writable, so the refusal comes from the
    // file's own mode.
    std::filesystem::permissions(Cesta(), std::filesystem::perms::owner_read);
    TTabulka t = Nova();
    t.Save();
    EXPECT_EQ(okno.chyby, std::vector<std::string>{Hlaseni(1005, "Přístup k souboru odepřen")});
    // Full rights come back so the file can be read here and deleted with the folder.
    std::filesystem::permissions(Cesta(), std::filesystem::perms::owner_all);
    EXPECT_EQ(Soubor(), stary);
    EXPECT_EQ(Soubory(), std::vector<std::string>{"KOLVAR.TOP"});
}

} // namespace
} // namespace kolvar::test
