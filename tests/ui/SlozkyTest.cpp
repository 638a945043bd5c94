// The game's folders found from the executable's path, kept as bytes: a folder named in
// Windows-1250 (as an archive unpacked on Linux leaves it) must lead to the data all the same.
#include "ui/startup/Moduly.h"
#include "ui/settings/Slozky.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <pwd.h>
#include <unistd.h>

using namespace kolvar;

namespace {

namespace fs = std::filesystem;

// "hry" with the Windows-1250 'č' (0xE8): not UTF-8.
const std::string Hry = "hry\xE8";

std::string Bajty(const QTemporaryDir& d) { return QFile::encodeName(d.path()).toStdString(); }

// What a copy of this program prints when asked for its folders (see main below).
constexpr const char* Vypis = "KOLVAR_VYPIS_SLOZKY";
// ... and, asked so, the player's folder, the settings file and its stderr.
constexpr const char* VypisDomov = "KOLVAR_VYPIS_DOMOV";

// Runs this program with only the given environment (and as another user, if given) and gives
// what it printed: the player's folder and the settings file on a line each, then its stderr.
std::string SpustBez(const std::string& program, const std::string& prostredi,
                     const std::string& uzivatel = {})
{
    QTemporaryDir vystup;
    const std::string soubor = Bajty(vystup) + "/vystup";
    const std::string jako =
        uzivatel.empty() ? "" : "setpriv --reuid=" + uzivatel + " --regid=" + uzivatel +
                                    " --clear-groups ";
    const std::string prikaz = jako + "env -i " + std::string(VypisDomov) + "=1 " + prostredi +
                               " '" + program + "' > '" + soubor + "' 2>&1";
    if (std::system(prikaz.c_str()) != 0) return "failed: " + prikaz;
    std::ifstream f(soubor, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(f), {}};
    // Only the program's own lines: the toolkit may warn about the missing runtime folder.
    std::string vlastni;
    std::size_t od = 0;
    while (od < text.size()) {
        const std::size_t konec = text.find('\n', od);
        const std::string radek = text.substr(od, konec == std::string::npos ? konec : konec - od + 1);
        if (!radek.starts_with("QStandardPaths")) vlastni += radek;
        od = konec == std::string::npos ? text.size() : konec + 1;
    }
    return vlastni;
}

} // namespace

class SlozkyTest : public QObject {
    Q_OBJECT

private slots:
    void dataFolderFromTheExecutablesPath()
    {
        QTemporaryDir koren;
        const std::string k = Bajty(koren) + "/";
        fs::create_directories(k + Hry + "/games");
        fs::create_directories(k + Hry + "/share/games/kolvar");
        fs::create_directories(k + "sestaveni\xE8/bin");
        fs::create_directories(k + "divna/games");
        fs::create_directories(k + "divna/share/games");
        std::ofstream(k + "divna/share/games/kolvar") << "not a folder";

        struct Pripad {
            std::string spustitelny;
            std::string dat;
            std::string program; // where the old tables were kept
        };
        const Pripad pripady[] = {
            // Installed: <prefix>/games/kolvar, data in <prefix>/share/games/kolvar.
            {k + Hry + "/games/kolvar", k + Hry + "/share/games/kolvar/", k + Hry + "/games/"},
            // The build tree, an unpacked archive: the data beside the executable.
            {k + "sestaveni\xE8/bin/kolvar", k + "sestaveni\xE8/bin/", k + "sestaveni\xE8/bin/"},
            {k + "divna/games/kolvar", k + "divna/games/", k + "divna/games/"},
            // An executable replaced while running: the kernel adds a note to its name.
            {k + "sestaveni\xE8/bin/kolvar (deleted)", k + "sestaveni\xE8/bin/",
             k + "sestaveni\xE8/bin/"},
        };
        for (const Pripad& p : pripady) {
            const Slozky s = SlozkyProgramu(p.spustitelny, "/hrac/kolvar/");
            QCOMPARE(s.Dat, p.dat);
            QCOMPARE(s.Hrace, std::string("/hrac/kolvar/"));
            const std::string prefix =
                p.program.substr(0, p.program.rfind('/', p.program.size() - 2) + 1);
            QCOMPARE(s.StareTabulky, (std::vector<std::string>{p.program + "KOLVAR.TOP",
                                                               prefix + "lib/kolvar/KOLVAR.TOP"}));
        }
    }

    // A copy of this very program in a folder whose name is not UTF-8 finds its data there, and
    // the player's folder under a data home that is not UTF-8 either. Links would be resolved
    // by the kernel back to the original, so the program is copied.
    void runningCopyFindsItsFoldersByteForByte()
    {
        QTemporaryDir koren;
        const std::string k = Bajty(koren) + "/";
        fs::create_directories(k + Hry + "/games");
        fs::create_directories(k + Hry + "/share/games/kolvar");
        const std::string kopie = k + Hry + "/games/kolvar";
        fs::copy_file(CestaSpustitelneho(), kopie);
        const std::string vystup = k + "vystup";
        const std::string data = k + "data\xE8";

        const std::string prikaz = "env " + std::string(Vypis) + "=1 'XDG_DATA_HOME=" + data +
                                   "' '" + kopie + "' > '" + vystup + "'";
        QCOMPARE(std::system(prikaz.c_str()), 0);
        std::ifstream f(vystup, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(f), {}};
        QCOMPARE(text, k + Hry + "/share/games/kolvar/\n" + data + "/kolvar/\n");
        QVERIFY(!fs::exists(data)); // found, not made
    }

    void pluginsComeOnlyFromAbsoluteFolders()
    {
        const QString qt = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        struct Pripad {
            QByteArray qtPluginPath;
            QStringList cesty;
        } pripady[] = {
            {"", {qt}},
            {":", {qt}},
            {"platforms:./x:", {qt}},
            {"/opt/moduly:rel/moduly::/opt/dalsi/", {qt, "/opt/moduly", "/opt/dalsi"}},
            {"/opt/moduly:/opt//moduly", {qt, "/opt/moduly"}},
        };
        for (const auto& p : pripady) QCOMPARE(CestyModulu(p.qtPluginPath), p.cesty);
    }

    // The player's folder and the settings file from the environment; where it gives no usable
    // home, from the password database; with none there, no files at all, never at the root.
    void playersFoldersWithoutAUsableHome()
    {
        const passwd* ja = ::getpwuid(::geteuid());
        QVERIFY(ja && ja->pw_dir[0] == '/' && std::string(ja->pw_dir) != "/");
        const std::string d = ja->pw_dir;
        struct Pripad {
            const char* nazev;
            std::string prostredi;
            std::string vystup;
        };
        const Pripad pripady[] = {
            {"both set", "XDG_DATA_HOME=/x/data XDG_CONFIG_HOME=/x/conf HOME=/x/home",
             "/x/data/kolvar/\n/x/conf/kolvar/kolvar.conf\n"},
            {"HOME only", "HOME=/x/home",
             "/x/home/.local/share/kolvar/\n/x/home/.config/kolvar/kolvar.conf\n"},
            {"relative XDG folders", "XDG_DATA_HOME=data XDG_CONFIG_HOME=conf HOME=/x/home",
             "/x/home/.local/share/kolvar/\n/x/home/.config/kolvar/kolvar.conf\n"},
            {"nothing set", "", d + "/.local/share/kolvar/\n" + d + "/.config/kolvar/kolvar.conf\n"},
            {"empty", "HOME= XDG_DATA_HOME= XDG_CONFIG_HOME=",
             d + "/.local/share/kolvar/\n" + d + "/.config/kolvar/kolvar.conf\n"},
            {"relative HOME", "HOME=x", d + "/.local/share/kolvar/\n" + d + "/.config/kolvar/kolvar.conf\n"},
            {"the root", "HOME=/ XDG_DATA_HOME=// XDG_CONFIG_HOME=/",
             d + "/.local/share/kolvar/\n" + d + "/.config/kolvar/kolvar.conf\n"},
            {"the root's aliases", "HOME=/.. XDG_DATA_HOME=/./ XDG_CONFIG_HOME=/tmp/..",
             d + "/.local/share/kolvar/\n" + d + "/.config/kolvar/kolvar.conf\n"},
            {"more aliases", "HOME=/./ XDG_CONFIG_HOME=/. XDG_DATA_HOME=/x/..//../",
             d + "/.local/share/kolvar/\n" + d + "/.config/kolvar/kolvar.conf\n"},
            {"dots that lead elsewhere", "HOME=/x/./home/../home2 XDG_DATA_HOME=/x/data/.",
             "/x/data/kolvar/\n/x/home2/.config/kolvar/kolvar.conf\n"},
        };
        QTemporaryDir koren;
        const std::string program = Bajty(koren) + "/kolvar-slozky";
        fs::copy_file(CestaSpustitelneho(), program);
        for (const Pripad& p : pripady) {
            qDebug() << p.nazev;
            QCOMPARE(SpustBez(program, p.prostredi), p.vystup);
        }

        // A user the password database does not know, with no HOME: nothing is kept, and that is
        // said once.
        if (::geteuid() != 0) QSKIP("dropping to an unknown user needs root");
        QVERIFY(::getpwuid(54321) == nullptr);
        fs::permissions(Bajty(koren), fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
        const std::string text = SpustBez(program, "", "54321");
        // Stderr comes unbuffered before the two empty lines of the folders.
        QVERIFY2(text.starts_with("kolvar: ") && text.ends_with("\n\n"), text.c_str());
        QCOMPARE(std::count(text.begin(), text.end(), '\n'), 3L);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(VypisDomov)) {
        QCoreApplication app(argc, argv);
        const std::string hrace = SlozkaHrace();
        const std::string nastaveni = SouborNastaveni();
        std::printf("%s\n%s\n", hrace.c_str(), nastaveni.c_str());
        return 0;
    }
    if (qEnvironmentVariableIsSet(Vypis)) {
        QCoreApplication app(argc, argv);
        const Slozky s = NajdiSlozky();
        std::printf("%s\n%s\n", s.Dat.c_str(), s.Hrace.c_str());
        return 0;
    }
    QCoreApplication app(argc, argv);
    SlozkyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SlozkyTest.moc"
