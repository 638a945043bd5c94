// The game's folders found from the executable's path, kept as bytes: a folder named in
// Windows-1250 (as an archive unpacked on Linux leaves it) must lead to the data all the same.
#include "ui/Moduly.h"
#include "ui/Slozky.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace kolvar;

namespace {

namespace fs = std::filesystem;

// "hry" with the Windows-1250 'č' (0xE8): not UTF-8.
const std::string Hry = "hry\xE8";

std::string Bajty(const QTemporaryDir& d) { return QFile::encodeName(d.path()).toStdString(); }

// What a copy of this program prints when asked for its folders (see main below).
constexpr const char* Vypis = "KOLVAR_VYPIS_SLOZKY";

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
};

int main(int argc, char** argv)
{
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
