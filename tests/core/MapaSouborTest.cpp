// Map files: the 2612-byte format, what loading makes safe, the failure texts, and saving that
// never destroys the old file.
#include "DocasnyAdresar.h"
#include "FakeOkno.h"

#include "base/ErrorMsg.h"
#include "base/Soubor.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvar::test {
namespace {

namespace fs = std::filesystem;
using Bajty = std::vector<unsigned char>;

// Saved maps are 2612 bytes: 2356 cell bytes, a length byte at index 2356, then room for a name of
// up to 255 bytes, giving 2356 + 1 + 255.
constexpr int DELKA = TMapa::DELKA_SOUBORU;

// The bytes of a map file: cells from a function of (x, y), then the name block.
Bajty MapaBajty(std::function<int(int, int)> bunka, const std::string& jmeno,
                std::size_t delka = DELKA)
{
    // The buffer starts zero-filled, so unused name bytes stay 0. A length of exactly POCET_BUNEK
    // leaves out the name block, giving a file too short to load, and a longer length adds
    // trailing bytes.
    Bajty data(delka, 0);
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y)
            data[TMapa::Index(x, y)] = static_cast<unsigned char>(bunka(x, y));
    if (delka > POCET_BUNEK) {
        data[POCET_BUNEK] = static_cast<unsigned char>(jmeno.size());
        // The name is copied straight after the length byte, so it must fit in the given length.
        std::copy(jmeno.begin(), jmeno.end(), data.begin() + POCET_BUNEK + 1);
    }
    return data;
}

// Walls of several colours; the border of the file is deliberately not colour 1.
int Vzor(int x, int y) { return (x * 7 + y * 3) % 11 < 8 ? (x + y) % 8 : 0; }

// True only on the outermost ring of cells, which a loaded board must always hold as colour 1.
bool Okraj(int x, int y) { return x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1; }

class MapaSouborTest : public ::testing::Test {
protected:
    DocasnyAdresar adresar;
    FakeOkno okno;
    TMapa mapa{okno};

    std::string Chyba(int kod, const std::string& text, const std::string& cesta) const
    {
        // Builds the expected report: the detail text, two spaces, then the path in parentheses,
        // wrapped by ErrorMsgText. Loading uses code 1003 here and saving uses code 1004.
        return ErrorMsgText(kod, text + "  (" + cesta + ")");
    }
    // The board after a failed load: empty, with its dark-blue border, on the screen as well.
    int PocetSouboru() const
    {
        // Counts the entries in the temporary directory, so a temporary file left behind by a save
        // shows up as one too many.
        return static_cast<int>(std::distance(fs::directory_iterator(adresar.Cesta()), {}));
    }
    void OcekavejPrazdnouSOkrajem() const
    {
        for (int x = 0; x < SIRKA; ++x)
            for (int y = 0; y < VYSKA; ++y) {
                const int v = Okraj(x, y) ? 1 : 0;
                ASSERT_EQ(mapa.Data(x, y), v) << x << "," << y;
                // An empty cell may also read -1, which is what a screen cell shows when it was
                // never drawn. Border cells must really be drawn as 1.
                ASSERT_TRUE(okno.Obrazovka(x, y) == v || (v == 0 && okno.Obrazovka(x, y) == -1));
            }
    }
};

TEST_F(MapaSouborTest, SavedMapLoadsBackCellByCellAsDrawn)
{
    // Only the inner cells get the pattern; VytvorOkraj(1) then gives the border colour 1.
    for (int x = 1; x < SIRKA - 1; ++x)
        for (int y = 1; y < VYSKA - 1; ++y)
            mapa.Nastav(x, y, static_cast<std::uint8_t>(Vzor(x, y)));
    mapa.VytvorOkraj(1);
    mapa.DalsiMapa = "UROVEN2.MAP";
    mapa.Save(adresar / "A.MAP");
    ASSERT_TRUE(okno.chyby.empty());

    const Bajty data = adresar.Precti("A.MAP");
    ASSERT_EQ(data.size(), 2612u);
    // Cells are stored column by column at x * 38 + y, so cell (3, 5) is byte 119.
    EXPECT_EQ(data[38 * 3 + 5], mapa.Data(3, 5)) << "column by column";
    // 11 is the length of "UROVEN2.MAP", whose bytes then take indices 2357 to 2367.
    EXPECT_EQ(data[2356], 11);
    EXPECT_EQ(std::string(data.begin() + 2357, data.begin() + 2368), "UROVEN2.MAP");

    FakeOkno okno2;
    TMapa mapa2{okno2};
    mapa2.Load(adresar / "A.MAP");
    EXPECT_TRUE(okno2.chyby.empty());
    EXPECT_EQ(mapa2.Pole, mapa.Pole);
    EXPECT_EQ(mapa2.DalsiMapa, "UROVEN2.MAP");
    // Each wall is drawn once, when it is set; empty cells of a fresh board are never redrawn.
    int steny = 0;
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y) {
            const int v = mapa2.Data(x, y);
            steny += v != 0;
            EXPECT_EQ(okno2.Obrazovka(x, y), v == 0 ? -1 : v);
        }
    // The draw count equals the wall count, so a load draws each wall once and leaves empty cells
    // untouched.
    EXPECT_EQ(okno2.kresleni, steny);
}

TEST_F(MapaSouborTest, AnyByteLoadsReducedToAWallColourAndTheBorderIsForced)
{
    struct Pripad {
        int bajt, barva;
    };
    // Each expected colour is the byte modulo 8. For example, 9 gives 1, 118 gives 6, 120 gives 0
    // and 255 gives 7.
    const Pripad pripady[] = {{0, 0},   {7, 7},   {8, 0},   {9, 1},
                              {118, 6}, {119, 7}, {120, 0}, {255, 7}};
    const auto bunka = [&](int x, int y) {
        if (y == 5 && x >= 1 && x <= 8) return pripady[x - 1].bajt;
        // The file's border bytes are 200, which is 0 modulo 8, so a border of 1 after loading can
        // only come from forcing it.
        return Okraj(x, y) ? 200 : 0;
    };
    adresar.Zapis("X.MAP", MapaBajty(bunka, ""));
    // The file holds 0 at (20, 20), so this wall must be gone after the load.
    mapa.Nastav(20, 20, 4); // the old board must not survive
    mapa.Load(adresar / "X.MAP");
    EXPECT_TRUE(okno.chyby.empty());
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(mapa.Data(i + 1, 5), pripady[i].barva) << "byte " << pripady[i].bajt;
        const int obraz = okno.Obrazovka(i + 1, 5);
        EXPECT_TRUE(obraz == pripady[i].barva || (pripady[i].barva == 0 && obraz == -1));
    }
    EXPECT_EQ(mapa.Data(20, 20), 0);
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y)
            if (Okraj(x, y)) {
                ASSERT_EQ(mapa.Data(x, y), 1) << x << "," << y;
            }
}

TEST_F(MapaSouborTest, NameBlockGivesExactlyLengthBytesAndTheRestOfTheFileIsIgnored)
{
    struct Pripad {
        std::string jmeno;
        std::size_t delka;
    };
    // The three cases are an empty name, a file 500 bytes longer than the format, and a name of
    // the maximum 255 bytes. In the last case the file has no bytes beyond the name.
    const Pripad pripady[] = {{"", DELKA}, {"B.MAP", DELKA + 500}, {std::string(255, 'n'), DELKA}};
    for (const auto& p : pripady) {
        Bajty data = MapaBajty(Vzor, p.jmeno, p.delka);
        // The bytes after the name are set to 'Z', so reading past the stated length would show up
        // in DalsiMapa.
        std::fill(data.begin() + POCET_BUNEK + 1 + p.jmeno.size(), data.end(), 'Z');
        adresar.Zapis("N.MAP", data);
        // Setting the old name first proves that even an empty name in the file replaces it.
        mapa.DalsiMapa = "STARA.MAP";
        mapa.Load(adresar / "N.MAP");
        EXPECT_TRUE(okno.chyby.empty());
        EXPECT_EQ(mapa.DalsiMapa, p.jmeno);
        EXPECT_EQ(mapa.Data(30, 20), Vzor(30, 20));
    }
}

TEST_F(MapaSouborTest, FailedLoadReportsTheCauseAndLeavesAnEmptyBorderedBoard)
{
    fs::create_directory(adresar / "podadresar");
    // A FIFO with no writer would block an open for reading that waits for a writer.
    ASSERT_EQ(::mkfifo((adresar / "ROURA.MAP").c_str(), 0644), 0);
    // This file holds exactly the 2356 cell bytes and no length byte.
    adresar.Zapis("KRATKA.MAP", MapaBajty(Vzor, "", POCET_BUNEK));
    adresar.Zapis("PRAZDNA.MAP", {});
    struct Pripad {
        std::string cesta, text;
    };
    const Pripad pripady[] = {
        {adresar / "KRATKA.MAP", "Čtení za koncem souboru"}, // the cells without the name block
        {adresar / "PRAZDNA.MAP", "Čtení za koncem souboru"},
        {adresar / "NENI.MAP", "Soubor nenalezen"},
        {adresar / "nenidir/NENI.MAP", "Neplatné jméno souboru"},
        {adresar / "KRATKA.MAP/X.MAP", "Neplatné jméno souboru"},
        // With no first map, a level reads the program directory itself.
        {adresar.Cesta(), "Přístup k souboru odepřen"},
        {adresar / "podadresar", "Přístup k souboru odepřen"},
        {adresar / "ROURA.MAP", "Přístup k souboru odepřen"}, // must not wait for a writer
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cesta);
        okno.chyby.clear();
        // Each case first leaves a wall and an old name, so the check shows the failed load clears
        // the board but keeps the name.
        mapa.Nastav(10, 10, 3);
        mapa.DalsiMapa = "STARA.MAP";
        mapa.Load(p.cesta);
        // Each failure gives exactly one report, with code 1003 and the path.
        ASSERT_EQ(okno.chyby.size(), 1u);
        EXPECT_EQ(okno.chyby[0], Chyba(1003, p.text, p.cesta));
        EXPECT_EQ(mapa.DalsiMapa, "STARA.MAP");
        OcekavejPrazdnouSOkrajem();
    }
}

TEST_F(MapaSouborTest, DetailTextIsCutTo255Characters)
{
    // The directory of 100 'a' characters does not exist, so the load fails. The path makes the
    // detail text far longer than 255 characters.
    const std::string cesta = adresar / (std::string(100, 'a') + "/" + std::string(200, 'b'));
    mapa.Load(cesta);
    ASSERT_EQ(okno.chyby.size(), 1u);
    const std::string text = TextChybySouboru("Neplatné jméno souboru", cesta);
    // 255 characters: the two accented ones of the text take two bytes each.
    EXPECT_EQ(text.size(), 257u);
    EXPECT_EQ(text, ("Neplatné jméno souboru  (" + cesta).substr(0, 257));
    EXPECT_EQ(okno.chyby[0], ErrorMsgText(1003, text));
}

TEST_F(MapaSouborTest, WriteProtectedMapLoads)
{
    adresar.Zapis("RO.MAP", MapaBajty(Vzor, "DALSI.MAP"));
    // With only read permission, the load has to open the file for reading alone to succeed.
    fs::permissions(adresar / "RO.MAP", fs::perms::owner_read | fs::perms::group_read);
    mapa.Load(adresar / "RO.MAP");
    EXPECT_TRUE(okno.chyby.empty()) << (okno.chyby.empty() ? "" : okno.chyby[0]);
    EXPECT_EQ(mapa.DalsiMapa, "DALSI.MAP");
    EXPECT_EQ(mapa.Data(30, 20), Vzor(30, 20));
}

TEST_F(MapaSouborTest, SaveReplacesTheWholeFileAndKeepsItsPermissionsAndLinks)
{
    // The old file holds 5000 bytes of 9, longer than a map, so any byte left over from it would
    // show.
    adresar.Zapis("A.MAP", Bajty(5000, 9));
    const auto prava = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(adresar / "A.MAP", prava);
    // The link is relative and points at A.MAP beside it. A save through it must rewrite the
    // target and keep the link a link.
    fs::create_symlink("A.MAP", adresar / "ODKAZ.MAP");
    mapa.VytvorOkraj(1);
    mapa.DalsiMapa = "B.MAP";
    for (const std::string jmeno : {"A.MAP", "ODKAZ.MAP"}) {
        mapa.Save(adresar / jmeno);
        EXPECT_TRUE(okno.chyby.empty());
        const Bajty data = adresar.Precti("A.MAP");
        ASSERT_EQ(data.size(), 2612u);
        EXPECT_EQ(data[0], 1);
        // The name "B.MAP" has 5 bytes and fills indices 2357 to 2361. Every byte from 2362 to the
        // end must then be 0.
        EXPECT_EQ(data[2356], 5);
        EXPECT_TRUE(std::all_of(data.begin() + 2362, data.end(), [](auto b) { return b == 0; }));
        EXPECT_EQ(fs::status(adresar / "A.MAP").permissions(), prava);
        EXPECT_TRUE(fs::is_symlink(adresar / "ODKAZ.MAP"));
    }
    // Only A.MAP and ODKAZ.MAP may remain after both saves.
    EXPECT_EQ(PocetSouboru(), 2) << "no temporary file may stay behind";
}

TEST_F(MapaSouborTest, NameLongerThan255BytesIsSavedCut)
{
    mapa.DalsiMapa = std::string(300, 'x');
    mapa.Save(adresar / "D.MAP");
    const Bajty data = adresar.Precti("D.MAP");
    ASSERT_EQ(data.size(), 2612u);
    // The 300-byte name is saved as its first 255 bytes, and the file keeps its fixed 2612-byte
    // length.
    EXPECT_EQ(data[2356], 255);
}

class NeuspesneUlozeni : public MapaSouborTest {
protected:
    // These are the bytes of the file on disk before each failing save. They hold a different
    // board and the name STARA.MAP.
    const Bajty stara = MapaBajty(Vzor, "STARA.MAP");

    void SetUp() override
    {
        adresar.Zapis("A.MAP", stara);
        // The board and its name differ from the file, so a save that went through, even partly,
        // would change what OcekavejPuvodniStav reads back.
        mapa.VytvorOkraj(1);
        mapa.Nastav(5, 5, 4);
        mapa.DalsiMapa = "NOVA.MAP";
    }
    // The old file whole, no temporary file beside it, the board and its name untouched.
    void OcekavejPuvodniStav() const
    {
        // Comparing all the bytes catches both a truncated file and a partly written one.
        EXPECT_EQ(adresar.Precti("A.MAP"), stara);
        EXPECT_EQ(PocetSouboru(), 1);
        EXPECT_EQ(mapa.Data(5, 5), 4);
        EXPECT_EQ(mapa.DalsiMapa, "NOVA.MAP");
    }
};

TEST_F(NeuspesneUlozeni, IntoAMissingDirectoryOrOntoADirectory)
{
    // The directory carries a map-like name, so the save targets a path that exists but is not a
    // file.
    fs::create_directory(adresar / "ADRESAR.MAP");
    const std::pair<std::string, std::string> pripady[] = {
        {adresar / "nenidir/A.MAP", "Neplatné jméno souboru"},
        {adresar / "ADRESAR.MAP", "Přístup k souboru odepřen"},
    };
    for (const auto& [cesta, text] : pripady) {
        okno.chyby.clear();
        mapa.Save(cesta);
        ASSERT_EQ(okno.chyby.size(), 1u);
        EXPECT_EQ(okno.chyby[0], Chyba(1004, text, cesta));
    }
    // The directory is removed so that only A.MAP is counted.
    fs::remove(adresar / "ADRESAR.MAP");
    OcekavejPuvodniStav();
}

TEST_F(NeuspesneUlozeni, ShortWriteIsDiskFullAndTheOldFileStaysWhole)
{
    // A file size limit cuts the write short even for root.
    rlimit puvodni{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &puvodni), 0);
    // With SIGXFSZ ignored, a write beyond the limit returns short instead of ending the test
    // process.
    auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit mez = puvodni;
    // 1000 bytes is less than the 2612 a map needs, so the write cannot complete.
    mez.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &mez), 0);
    mapa.Save(adresar / "A.MAP");
    ::setrlimit(RLIMIT_FSIZE, &puvodni);
    std::signal(SIGXFSZ, signal);

    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_EQ(okno.chyby[0], Chyba(1004, "Disk je plný", adresar / "A.MAP"));
    OcekavejPuvodniStav();
}

TEST_F(NeuspesneUlozeni, WriteProtectedFileIsNotReplaced)
{
    // With only read permission, the save must report access denied and leave the old bytes in
    // place.
    fs::permissions(adresar / "A.MAP", fs::perms::owner_read);
    mapa.Save(adresar / "A.MAP");
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_EQ(okno.chyby[0], Chyba(1004, "Přístup k souboru odepřen", adresar / "A.MAP"));
    OcekavejPuvodniStav();
}

TEST(SouborTest, ReadWriteAccessRefusesAWriteProtectedFile)
{
    DocasnyAdresar adresar;
    adresar.Zapis("T", Bajty(10, 1));
    fs::permissions(adresar / "T", fs::perms::owner_read);
    // Opening for reading alone succeeds on the same file.
    EXPECT_EQ(PrectiSoubor(adresar / "T", 10, Pristup::Cteni), Bajty(10, 1));
    try {
        PrectiSoubor(adresar / "T", 10, Pristup::CteniZapis);
        // This is reached only if the read-write open did not throw.
        FAIL() << "read-write open of a write-protected file succeeded";
    } catch (const ChybaSouboru& e) {
        EXPECT_STREQ(e.what(), "Přístup k souboru odepřen");
    }
}

TEST_F(MapaSouborTest, NoFreeFileDescriptorIsTooManyOpenFiles)
{
    adresar.Zapis("A.MAP", MapaBajty(Vzor, ""));
    rlimit puvodni{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &puvodni), 0);
    const int volny = ::dup(0); // the lowest free descriptor; the limit makes it the first refused
    ::close(volny);
    rlimit mez = puvodni;
    // Setting the soft limit to that descriptor number refuses any new descriptor at or above it,
    // so the map's open fails with the process otherwise unchanged.
    mez.rlim_cur = static_cast<rlim_t>(volny);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &mez), 0);
    mapa.Load(adresar / "A.MAP");
    ::setrlimit(RLIMIT_NOFILE, &puvodni);
    ASSERT_EQ(okno.chyby.size(), 1u);
    EXPECT_EQ(okno.chyby[0], Chyba(1003, "Příliš mnoho otevřených souborů", adresar / "A.MAP"));
}

// A next-map name comes from a file and may hold anything: only a bare name of a file in the
// program directory is taken.
TEST(DalsiMapaTest, OnlyABareNameOfAnExistingFileIsAccepted)
{
    DocasnyAdresar adresar;
    FakeOkno okno;
    adresar.Zapis("UROVEN1.MAP", {});
    adresar.Zapis("UROVEN2.MAP", {});
    fs::create_directory(adresar / "sub");
    adresar.Zapis("sub/X.MAP", {});
    TUdaje udaje(okno, {adresar.Cesta()}, {});
    udaje.SetMapa("UROVEN1.MAP");
    // This is the name of the temporary directory itself, assuming its path ends in a separator.
    const std::string tento = fs::path(adresar.Cesta()).parent_path().filename().string();
    const std::string mimo = "../" + tento + "/UROVEN2.MAP"; // names an existing file
    const std::string spatna[] = {mimo, "sub/X.MAP", ".",
                                  "..", "sub",       std::string("UROVEN2.MAP\0X", 13)};
    for (const auto& jmeno : spatna) {
        udaje.SetMapa(jmeno);
        // A rejected name leaves the previous level map in place.
        EXPECT_EQ(udaje.MapaUrovne, "UROVEN1.MAP") << jmeno;
    }
    udaje.SetMapa("UROVEN2.MAP");
    EXPECT_EQ(udaje.MapaUrovne, "UROVEN2.MAP");
}

} // namespace
} // namespace kolvar::test
