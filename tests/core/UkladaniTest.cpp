// Saving onto whatever lies under the name: only a regular file is replaced, the replaced file
// keeps who may use it, and a save clears away what killed saves left behind.
#include "DocasnyAdresar.h"
#include "FakeOkno.h"
#include "ObrazTop.h"

#include "base/ErrorMsg.h"
#include "base/Soubor.h"
#include "board/TMapa.h"
#include "scores/TTabulka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolvar::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Jmena(const std::string& adresar)
{
    std::set<std::string> jmena;
    for (const auto& f : fs::directory_iterator(adresar)) jmena.insert(f.path().filename());
    return jmena;
}

struct stat Lstat(const std::string& cesta)
{
    struct stat st {};
    EXPECT_EQ(::lstat(cesta.c_str(), &st), 0) << cesta;
    return st;
}

// A table with one named entry, scrambled as Save wants it.
void Vypln(TTabulka& t, const std::string& jmeno)
{
    t.Zaznamy[1].Jmeno[0] = static_cast<std::uint8_t>(jmeno.size());
    std::copy(jmeno.begin(), jmeno.end(), t.Zaznamy[1].Jmeno.begin() + 1);
    t.Zaznamy[1].Body = 700;
    t.XORData();
}

// Saves the table and the map onto the same name in turn; the error boxes of both.
std::vector<std::string> UlozObe(const DocasnyAdresar& adresar, const std::string& jmeno)
{
    FakeOkno okno;
    TTabulka tabulka(okno, adresar.Cesta());
    Vypln(tabulka, "Ivo");
    // The table's name is fixed, so the thing under test is moved there and back.
    fs::rename(adresar / jmeno, adresar / "KOLVAR.TOP");
    tabulka.Save();
    fs::rename(adresar / "KOLVAR.TOP", adresar / jmeno);
    TMapa mapa(okno);
    mapa.VytvorOkraj(1);
    mapa.Save(adresar / jmeno);
    return okno.chyby;
}

TEST(UkladaniTest, OnlyARegularFileIsReplacedAndNothingElseIsTouchedOrWaitedFor)
{
    DocasnyAdresar adresar;
    // A pipe that nobody reads: opening it for writing would wait for ever.
    ASSERT_EQ(::mkfifo((adresar / "ROURA").c_str(), 0666), 0);
    // A pipe with a reader: opening it would succeed, and whatever is written would arrive.
    ASSERT_EQ(::mkfifo((adresar / "CTENA").c_str(), 0666), 0);
    const int ctenar = ::open((adresar / "CTENA").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(ctenar, 0);
    // A private null device: replacing the node is what a save through a link to /dev/null did.
    const bool zarizeni = ::mknod((adresar / "NULA").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    fs::create_directory(adresar / "SLOZKA");
    const int soket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    const std::string cestaSoketu = adresar / "SOKET";
    ASSERT_LT(cestaSoketu.size(), sizeof adresa.sun_path);
    std::copy(cestaSoketu.begin(), cestaSoketu.end(), adresa.sun_path);
    ASSERT_EQ(::bind(soket, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa), 0);

    std::vector<std::string> cile{"ROURA", "CTENA", "SLOZKA", "SOKET"};
    if (zarizeni)
        cile.push_back("NULA");
    else
        std::fprintf(stderr, "no device node here (mknod refused): that case is skipped\n");
    std::vector<std::string> jmena = cile;
    for (const std::string& cil : cile) {
        fs::create_symlink(cil, adresar / ("ODKAZ-" + cil));
        jmena.push_back("ODKAZ-" + cil);
    }
    if (zarizeni) {
        fs::create_symlink("ODKAZ-NULA", adresar / "ODKAZ-ODKAZ-NULA");
        jmena.push_back("ODKAZ-ODKAZ-NULA");
    }

    ::alarm(60); // a save that waits on a pipe fails the test instead of stalling the suite
    for (const std::string& jmeno : jmena) {
        SCOPED_TRACE(jmeno);
        std::map<std::string, struct stat> pred;
        for (const std::string& f : Jmena(adresar.Cesta())) pred[f] = Lstat(adresar / f);
        const auto chyby = UlozObe(adresar, jmeno);
        EXPECT_EQ(chyby, (std::vector<std::string>{
                             ErrorMsgText(1005, "Přístup k souboru odepřen  (KOLVAR.TOP)"),
                             ErrorMsgText(1004, "Přístup k souboru odepřen  (" + (adresar / jmeno) +
                                                    ")")}));
        // Every entry of the folder as it was: nothing replaced, created or left behind.
        std::map<std::string, struct stat> po;
        for (const std::string& f : Jmena(adresar.Cesta())) po[f] = Lstat(adresar / f);
        ASSERT_EQ(po.size(), pred.size());
        for (const auto& [f, st] : pred) {
            SCOPED_TRACE(f);
            ASSERT_TRUE(po.count(f));
            EXPECT_EQ(po[f].st_ino, st.st_ino);
            EXPECT_EQ(po[f].st_mode, st.st_mode);
            EXPECT_EQ(po[f].st_rdev, st.st_rdev);
        }
    }
    ::alarm(0);
    char bajt = 0;
    EXPECT_LE(::read(ctenar, &bajt, 1), 0) << "a byte reached the pipe";
    ::close(ctenar);
    ::close(soket);
}

TEST(UkladaniTest, LinkToNothingIsReplacedByTheNewFile)
{
    DocasnyAdresar adresar;
    fs::create_symlink("CHYBI", adresar / "KOLVAR.TOP");
    FakeOkno okno;
    TTabulka t(okno, adresar.Cesta());
    Vypln(t, "Ivo");
    t.Save();
    EXPECT_TRUE(okno.chyby.empty());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(adresar / "KOLVAR.TOP")));
    EXPECT_EQ(JmenoVObrazu(adresar.Precti("KOLVAR.TOP"), 1), "Ivo");
    EXPECT_EQ(Jmena(adresar.Cesta()), std::set<std::string>{"KOLVAR.TOP"});
}

// Runs f as another user in a child process: that user's ids, its primary group and the given
// supplementary groups. The answer is f's, or -1 when the child failed otherwise.
int JakoUzivatel(uid_t uid, gid_t gid, const std::vector<gid_t>& skupiny, std::function<int()> f)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(skupiny.size(), skupiny.data()) != 0 || ::setgid(gid) != 0 ||
            ::setuid(uid) != 0)
            ::_exit(100);
        const int vysledek = f();
        std::fflush(nullptr);
        ::_exit(vysledek);
    }
    int stav = 0;
    if (pid < 0 || ::waitpid(pid, &stav, 0) != pid || !WIFEXITED(stav)) return -1;
    return WEXITSTATUS(stav);
}

TEST(UkladaniTest, SavedTableKeepsOwnerGroupAndModeForEveryPlayer)
{
    if (::geteuid() != 0) GTEST_SKIP() << "changing users needs root";
    constexpr uid_t Hrac = 4201, Jiny = 4202;
    constexpr gid_t Vlastni = 4201, Spolecna = 4300, Cizi = 4301;
    struct Pripad {
        const char* nazev;
        bool root;                  // saved by root, or by the player
        std::vector<gid_t> skupiny; // the player's supplementary groups
        uid_t adresarUid;
        gid_t adresarGid;
        mode_t adresarPrava;
        uid_t uid;
        gid_t gid;
        mode_t prava;
        bool naMiste; // written into the old file rather than replacing it
    };
    const Pripad pripady[] = {
        {"the player's file in a group of the player",
         false,
         {Spolecna},
         Hrac,
         Vlastni,
         0755,
         Hrac,
         Spolecna,
         0640,
         false},
        {"unusual bits", false, {}, Hrac, Vlastni, 0755, Hrac, Vlastni, 0602, false},
        {"a group the player has left", false, {}, Hrac, Vlastni, 0755, Hrac, Cizi, 0660, true},
        {"a table shared by a group, in a folder the player may not write",
         false,
         {Spolecna},
         Jiny,
         Spolecna,
         0755,
         Jiny,
         Spolecna,
         0664,
         true},
        {"a table shared by a group, in a folder the group may write",
         false,
         {Spolecna},
         Jiny,
         Spolecna,
         0775,
         Jiny,
         Spolecna,
         0664,
         true},
        {"root saves a player's file", true, {}, 0, 0, 0755, Jiny, Spolecna, 0640, false},
    };
    DocasnyAdresar koren;
    fs::permissions(koren.Cesta(), fs::perms::others_exec | fs::perms::group_exec,
                    fs::perm_options::add);
    int n = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const std::string adresar = koren / ("a" + std::to_string(++n)) + "/";
        const std::string cesta = adresar + "KOLVAR.TOP";
        fs::create_directory(adresar);
        auto stara = ObrazTop({{"Stary", 900, 1.0}});
        stara.resize(1400, 0xEE); // longer than a table: the save leaves exactly 1340 bytes
        {
            std::FILE* f = std::fopen(cesta.c_str(), "wb");
            ASSERT_TRUE(f);
            std::fwrite(stara.data(), 1, stara.size(), f);
            std::fclose(f);
        }
        ASSERT_EQ(::chown(cesta.c_str(), p.uid, p.gid), 0);
        ASSERT_EQ(::chmod(cesta.c_str(), p.prava), 0);
        ASSERT_EQ(::chown(adresar.c_str(), p.adresarUid, p.adresarGid), 0);
        ASSERT_EQ(::chmod(adresar.c_str(), p.adresarPrava), 0);
        const ino_t inode = Lstat(cesta).st_ino;

        auto uloz = [&] {
            FakeOkno okno;
            TTabulka t(okno, adresar);
            Vypln(t, "Novy");
            t.Save();
            for (const auto& chyba : okno.chyby) std::fprintf(stderr, "%s\n", chyba.c_str());
            return okno.chyby.empty() ? 0 : 1;
        };
        EXPECT_EQ(p.root ? uloz() : JakoUzivatel(Hrac, Vlastni, p.skupiny, uloz), 0);

        const struct stat st = Lstat(cesta);
        EXPECT_EQ(st.st_uid, p.uid);
        EXPECT_EQ(st.st_gid, p.gid);
        EXPECT_EQ(st.st_mode & 07777, p.prava);
        EXPECT_EQ(st.st_ino == inode, p.naMiste);
        std::vector<unsigned char> data(2000);
        std::FILE* f = std::fopen(cesta.c_str(), "rb");
        ASSERT_TRUE(f);
        data.resize(std::fread(data.data(), 1, data.size(), f));
        std::fclose(f);
        ASSERT_EQ(data.size(), 1340u);
        EXPECT_EQ(JmenoVObrazu(data, 1), "Novy");
        EXPECT_EQ(Jmena(adresar), std::set<std::string>{"KOLVAR.TOP"});
    }
}

TEST(UkladaniTest, SaveRemovesOnlyItsOwnOldTemporaryFiles)
{
    DocasnyAdresar adresar;
    const timespec ted = [] {
        timespec t{};
        ::clock_gettime(CLOCK_REALTIME, &t);
        return t;
    }();
    auto stari = [&](const std::string& jmeno, long sekund) {
        const timespec casy[2] = {{ted.tv_sec - sekund, 0}, {ted.tv_sec - sekund, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (adresar / jmeno).c_str(), casy, AT_SYMLINK_NOFOLLOW), 0)
            << jmeno;
    };
    const std::vector<unsigned char> obsah{1, 2, 3};
    struct Pripad {
        const char* jmeno;
        long stari;
        bool zmizi;
    };
    const Pripad soubory[] = {
        {".kolvar-Ab3xYz", 120, true},   {".kolvar-000000", 3600 * 24, true},
        {".kolvar-Cerst1", 10, false},   {".kolvar-Kratk", 120, false},
        {".kolvar-Dlouhy7", 120, false}, {".kolvar-ab_cd1", 120, false},
        {"kolvar-Bezte0", 120, false},   {"x.kolvar-Ab3xYz", 120, false},
        {".kolvar-Ab3xYz~", 120, false}, {"KOLVAR.TOP", 120, false},
    };
    for (const Pripad& p : soubory) {
        adresar.Zapis(p.jmeno, obsah);
        stari(p.jmeno, p.stari);
    }
    // Someone else's file, a directory and a link of the pattern stay, and so does the link's
    // target.
    adresar.Zapis(".kolvar-Cizi00", obsah);
    ASSERT_EQ(::chown((adresar / ".kolvar-Cizi00").c_str(), 4202, 4202), 0);
    stari(".kolvar-Cizi00", 120);
    fs::create_directory(adresar / ".kolvar-Adr000");
    stari(".kolvar-Adr000", 120);
    adresar.Zapis("CIL", obsah);
    stari("CIL", 120);
    fs::create_symlink("CIL", adresar / ".kolvar-Odkaz0");
    stari(".kolvar-Odkaz0", 120);

    ZapisSoubor(adresar / "A.MAP", std::vector<std::uint8_t>(10, 7));

    std::set<std::string> cekana{"A.MAP", ".kolvar-Cizi00", ".kolvar-Adr000", "CIL",
                                 ".kolvar-Odkaz0"};
    for (const Pripad& p : soubory)
        if (!p.zmizi) cekana.insert(p.jmeno);
    EXPECT_EQ(Jmena(adresar.Cesta()), cekana);
    EXPECT_EQ(adresar.Precti("CIL"), obsah);
}

} // namespace
} // namespace kolvar::test
