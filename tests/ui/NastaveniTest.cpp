// The Hudba and Zvuky marks and the board size are kept between runs in the player's settings
// file; a missing or damaged file gives the defaults.
#include "Stderr.h"
#include "TestovaciOkno.h"

#include "ui/window/Deska.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/settings/Nastaveni.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kolvar;
using namespace kolvar::test;

namespace {

QTemporaryDir* xdg = nullptr; // XDG_CONFIG_HOME of this test program

struct Stav {
    bool hudba, zvuky;
    int velikost;
    bool operator==(const Stav&) const = default;
};

Stav StavOkna(MainWindow& w)
{
    return {w.Akce(Polozka::menuHudba)->isChecked(), w.Akce(Polozka::menuZvuky)->isChecked(),
            w.Velikost()};
}

char* toString(const Stav& s)
{
    return qstrdup(
        qPrintable(QString("Hudba %1, Zvuky %2, ×%3").arg(s.hudba).arg(s.zvuky).arg(s.velikost)));
}

// Every entry of a folder as lstat sees it: what a save must leave alone.
std::map<std::string, std::tuple<ino_t, mode_t, dev_t, off_t>> Polozky(const QString& slozka)
{
    std::map<std::string, std::tuple<ino_t, mode_t, dev_t, off_t>> polozky;
    const QByteArray s = QFile::encodeName(slozka);
    DIR* d = ::opendir(s.constData());
    if (!d) return polozky;
    while (const dirent* e = ::readdir(d)) {
        struct stat st {};
        const std::string jmeno = e->d_name;
        if (jmeno == "." || jmeno == "..") continue;
        if (::lstat((s.toStdString() + "/" + jmeno).c_str(), &st) == 0)
            polozky[jmeno] = {st.st_ino, st.st_mode, st.st_rdev, st.st_size};
    }
    ::closedir(d);
    return polozky;
}

} // namespace

class NastaveniTest : public QObject {
    Q_OBJECT
private slots:
    void choicesSurviveARestart();
    void aMissingOrDamagedFileGivesTheDefaults_data();
    void aMissingOrDamagedFileGivesTheDefaults();
    void theUsersFileLivesInTheConfigFolder();
    void otherKeysAndNamesSurviveASave();
    void nothingButARegularFileIsReadOrWritten_data();
    void nothingButARegularFileIsReadOrWritten();
    void aLockHeldByAnotherProgramIsGivenUp();
    void aStaleLockInAReadOnlyFolderIsNoObstacle();
    void textsReadAsTheToolkitWritesThem_data();
    void textsReadAsTheToolkitWritesThem();
    void aSaveNeverWritesAFileTooLargeToRead();
    void serializedObjectsAreNeverDecoded();
};

void NastaveniTest::choicesSurviveARestart()
{
    TestovaciOkno t;
    {
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(StavOkna(w), (Stav{true, true, 1}));
        w.Akce(Polozka::menuHudba)->trigger();
        w.VelikostAkce(2)->trigger();
        QCOMPARE(StavOkna(w), (Stav{false, true, 2}));
        t.okno.reset();
    }
    MainWindow& w = t.Vytvor();
    QCOMPARE(StavOkna(w), (Stav{false, true, 2}));
    QCOMPARE(w.DeskaOkna().size(), QSize(1240, 760));
    w.Akce(Polozka::menuZvuky)->trigger();
    w.Akce(Polozka::menuHudba)->trigger();
    w.VelikostAkce(3)->trigger();
    t.okno.reset();
    QCOMPARE(StavOkna(t.Vytvor()), (Stav{true, false, 3}));

    // Nothing else is kept.
    QSettings soubor(t.nastaveni, QSettings::IniFormat);
    QStringList klice = soubor.allKeys();
    klice.sort();
    QCOMPARE(klice, QStringList({"CelaObrazovka", "Hracu", "Hudba", "Jazyk", "Rizeni", "Velikost",
                                 "Zvuky"}));
    QCOMPARE(soubor.value("Jazyk").toString(), QString("system"));
}

void NastaveniTest::aMissingOrDamagedFileGivesTheDefaults_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<bool>("adresar");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[\x01Hudba=\x00", 12) << false;
    QTest::newRow("values of the wrong kind")
        << QByteArray("[General]\nHudba=snad\nZvuky=2\nVelikost=sedm\n") << false;
    QTest::newRow("a size out of range") << QByteArray("[General]\nVelikost=9\n") << false;
}

void NastaveniTest::aMissingOrDamagedFileGivesTheDefaults()
{
    QFETCH(QByteArray, obsah);
    QFETCH(bool, adresar);
    TestovaciOkno t;
    if (adresar) {
        QVERIFY(QDir().mkpath(t.nastaveni));
    } else if (!obsah.isEmpty()) {
        QFile f(t.nastaveni);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    MainWindow& w = t.Vytvor();
    QCOMPARE(StavOkna(w), (Stav{true, true, 1}));
}

void NastaveniTest::theUsersFileLivesInTheConfigFolder()
{
    TestovaciOkno t;
    t.nastaveni.clear(); // the user's own file, under XDG_CONFIG_HOME
    MainWindow& w = t.Vytvor();
    QCOMPARE(StavOkna(w), (Stav{true, true, 1}));
    w.Akce(Polozka::menuZvuky)->trigger();
    const QString soubor = xdg->filePath("kolvar/kolvar.conf");
    QVERIFY2(QFile::exists(soubor), qPrintable(soubor));
    t.okno.reset();
    QCOMPARE(StavOkna(t.Vytvor()), (Stav{true, false, 1}));
}

// Keys of other versions and other games, and a player's name with any characters, stay as they
// were through a save of this one's choices; the file stays what QSettings reads.
void NastaveniTest::otherKeysAndNamesSurviveASave()
{
    TestovaciOkno t;
    {
        QFile f(t.nastaveni);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nHudba=true\nJazyk=en\nCelaObrazovka=true\n\n[Jine]\nKlic=42\n");
    }
    const QString jmeno = QString::fromUtf8("Žluťoučký kůň, \"Ňouma\"; =x ");
    {
        Nastaveni n(QFile::encodeName(t.nastaveni).toStdString());
        QCOMPARE(n.status(), QSettings::NoError);
        QCOMPARE(n.value("Jazyk").toString(), QString("en"));
        QVERIFY(n.contains("Jine/Klic") && !n.contains("Jmeno"));
        n.setValue("Jmeno", jmeno);
    }
    MainWindow& w = t.Vytvor();
    w.Akce(Polozka::menuZvuky)->trigger();
    t.okno.reset();

    QSettings qt(t.nastaveni, QSettings::IniFormat);
    QCOMPARE(qt.status(), QSettings::NoError);
    QCOMPARE(qt.value("Jmeno").toString(), jmeno);
    QCOMPARE(qt.value("Jazyk").toString(), QString("en"));
    QCOMPARE(qt.value("CelaObrazovka").toString(), QString("true"));
    QCOMPARE(qt.value("Jine/Klic").toInt(), 42);
    QCOMPARE(qt.value("Zvuky").toString(), QString("false"));
    Nastaveni n(QFile::encodeName(t.nastaveni).toStdString());
    QCOMPARE(n.value("Jmeno").toString(), jmeno);
    QFile f(t.nastaveni);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains(QString::fromUtf8("Žluťoučký kůň").toUtf8())); // text, as UTF-8
}

void NastaveniTest::nothingButARegularFileIsReadOrWritten_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<bool>("pozdeji"); // put there after the start, before the click
    for (const bool pozdeji : {false, true}) {
        const char* kdy = pozdeji ? ", appearing after the start" : "";
        for (const char* druh :
             {"fifo", "fifo with a reader", "link to a device node", "link to a fifo", "socket",
              "folder", "sparse 100 MB", "64 KiB and a byte"})
            QTest::newRow(qPrintable(QString(druh) + kdy)) << QString(druh) << pozdeji;
    }
    // A damaged lock of the toolkit's own beside the file stands in the way of nothing.
    QTest::newRow("a folder named kolvar.conf.lock") << QString("lock folder") << false;
}

// Whatever stands under the settings' name, the game starts with the defaults, toggles without
// waiting, and leaves every entry of the folder as it was; a save that is skipped says so.
void NastaveniTest::nothingButARegularFileIsReadOrWritten()
{
    QFETCH(QString, druh);
    QFETCH(bool, pozdeji);
    TestovaciOkno t;
    const QString slozka = QFileInfo(t.nastaveni).path();
    const QByteArray cesta = QFile::encodeName(t.nastaveni);
    int ctenar = -1;
    int soket = -1;
    auto priprav = [&]() -> bool {
        QFile::remove(t.nastaveni);
        if (druh == "fifo") return ::mkfifo(cesta, 0644) == 0;
        if (druh == "fifo with a reader") {
            if (::mkfifo(cesta, 0644) != 0) return false;
            ctenar = ::open(cesta, O_RDONLY | O_NONBLOCK);
            return ctenar >= 0;
        }
        if (druh == "link to a fifo")
            return ::mkfifo(cesta + ".roura", 0644) == 0 &&
                   ::symlink("kolvar.conf.roura", cesta) == 0;
        if (druh == "link to a device node") {
            // A private null device in the scratch folder: what a link to /dev/null did.
            if (::mknod(cesta + ".nula", S_IFCHR | 0666, ::makedev(1, 3)) != 0) return false;
            return ::symlink("kolvar.conf.nula", cesta) == 0;
        }
        if (druh == "socket") {
            soket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un adresa{};
            adresa.sun_family = AF_UNIX;
            if (size_t(cesta.size()) >= sizeof adresa.sun_path) return false;
            std::copy(cesta.begin(), cesta.end(), adresa.sun_path);
            return ::bind(soket, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) == 0;
        }
        if (druh == "folder") return QDir().mkpath(t.nastaveni);
        QFile f(t.nastaveni);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write("[General]\nHudba=false\n");
        if (druh == "sparse 100 MB") return f.resize(100 << 20);
        if (druh == "64 KiB and a byte") return f.resize(64 * 1024 + 1);
        if (druh == "lock folder") return QDir().mkpath(t.nastaveni + ".lock");
        return false;
    };
    if (!pozdeji && !priprav()) QSKIP("this kind of file cannot be made here");
    ::alarm(60); // a start or a save that waits on a pipe fails instead of stalling the suite
    Stderr chyby;
    const auto start = std::chrono::steady_clock::now();
    MainWindow& w = t.Vytvor();
    if (pozdeji && !priprav()) QSKIP("this kind of file cannot be made here");
    const bool zamek = druh == "lock folder";
    QCOMPARE(StavOkna(w), (Stav{!zamek, true, 1}));
    const auto pred = Polozky(slozka);
    w.Akce(Polozka::menuHudba)->trigger();
    if (!zamek) w.Akce(Polozka::menuHudba)->trigger();
    const auto trvalo = std::chrono::steady_clock::now() - start;
    ::alarm(0);
    QVERIFY(trvalo < std::chrono::seconds(5));
    if (zamek) {
        // Saved through, the toolkit's lock untouched.
        t.okno.reset();
        QCOMPARE(StavOkna(t.Vytvor()), (Stav{true, true, 1}));
        QVERIFY(QFileInfo(t.nastaveni + ".lock").isDir());
        return;
    }
    QCOMPARE(Polozky(slozka), pred);
    // One line for each save that was skipped, naming the file.
    const QStringList radky = chyby.Radky().filter("kolvar.conf");
    QVERIFY2(radky.size() == 2, qPrintable(radky.join('\n')));
    if (ctenar >= 0) {
        char bajt = 0;
        QVERIFY(::read(ctenar, &bajt, 1) <= 0);
        ::close(ctenar);
    }
    if (soket >= 0) ::close(soket);
}

// Another program that holds the settings' lock and stopped (a game stopped mid-save): the
// game waits a moment, goes on without saving and says so; the file stays as it was.
void NastaveniTest::aLockHeldByAnotherProgramIsGivenUp()
{
    TestovaciOkno t;
    {
        QFile f(t.nastaveni);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nZvuky=false\n");
    }
    const QByteArray cesta = QFile::encodeName(t.nastaveni);
    int roura[2];
    QVERIFY(::pipe(roura) == 0);
    const pid_t dite = ::fork();
    QVERIFY(dite >= 0);
    if (dite == 0) {
        const int fd = ::open(cesta, O_RDONLY | O_CLOEXEC);
        const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'z' : 'x';
        if (::write(roura[1], &ok, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(roura[1]);
    char odpoved = 0;
    QVERIFY(::read(roura[0], &odpoved, 1) == 1 && odpoved == 'z');
    ::close(roura[0]);

    MainWindow& w = t.Vytvor();
    QCOMPARE(StavOkna(w), (Stav{true, false, 1}));
    QFile f(t.nastaveni);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pred = f.readAll();
    f.close();
    Stderr chyby;
    const auto start = std::chrono::steady_clock::now();
    w.Akce(Polozka::menuHudba)->trigger();
    const auto trvalo = std::chrono::steady_clock::now() - start;
    QVERIFY(trvalo >= std::chrono::milliseconds(900));
    QVERIFY(trvalo < std::chrono::seconds(5));
    QVERIFY(!w.Akce(Polozka::menuHudba)->isChecked()); // the game went on
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), pred);
    f.close();
    QCOMPARE(chyby.Radky().filter("kolvar.conf").size(), 1);

    ::kill(dite, SIGKILL);
    ::waitpid(dite, nullptr, 0);
    w.Akce(Polozka::menuHudba)->trigger();
    w.Akce(Polozka::menuHudba)->trigger();
    t.okno.reset();
    QCOMPARE(StavOkna(t.Vytvor()), (Stav{false, false, 1}));
}

// A player (not root) whose settings folder is read-only and holds a lock file left by a game
// of the toolkit's time: the save must neither wait for that lock nor fail on the folder.
void NastaveniTest::aStaleLockInAReadOnlyFolderIsNoObstacle()
{
    if (::geteuid() != 0) QSKIP("becoming another player needs root");
    constexpr uid_t hrac = 54321;
    QTemporaryDir koren;
    QVERIFY(QFile::setPermissions(koren.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                    QFile::ExeOwner | QFile::ReadOther |
                                                    QFile::ExeOther));
    const QString slozka = koren.filePath("kolvar");
    QVERIFY(QDir().mkpath(slozka));
    const QString cesta = slozka + "/kolvar.conf";
    for (const QString& soubor : {cesta, cesta + ".lock"}) {
        QFile f(soubor);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(soubor == cesta ? "[General]\nHudba=true\nJmeno=Ivo\n" : "99999\nkolvar\nstroj\n");
        f.close();
        QVERIFY(::chown(QFile::encodeName(soubor), hrac, hrac) == 0);
    }
    QVERIFY(::chown(QFile::encodeName(slozka), hrac, hrac) == 0);
    QVERIFY(::chmod(QFile::encodeName(slozka), 0555) == 0);

    std::fflush(nullptr);
    const pid_t dite = ::fork();
    QVERIFY(dite >= 0);
    if (dite == 0) {
        ::alarm(20);
        if (::setgroups(0, nullptr) != 0 || ::setgid(hrac) != 0 || ::setuid(hrac) != 0) ::_exit(2);
        Nastaveni n(QFile::encodeName(cesta).toStdString());
        if (n.status() != QSettings::NoError || n.value("Jmeno").toString() != "Ivo") ::_exit(3);
        n.setValue("Hudba", false);
        ::_exit(n.sync() ? 0 : 4);
    }
    int stav = 0;
    QVERIFY(::waitpid(dite, &stav, 0) == dite);
    QVERIFY2(WIFEXITED(stav), "the save hangs or aborts");
    QCOMPARE(WEXITSTATUS(stav), 0);
    QSettings qt(cesta, QSettings::IniFormat);
    QCOMPARE(qt.value("Hudba").toString(), QString("false"));
    QCOMPARE(qt.value("Jmeno").toString(), QString("Ivo"));
    QVERIFY(::chmod(QFile::encodeName(slozka), 0755) == 0);
}

// The game writes and reads its texts in the form of QSettings' INI files, both ways.
void NastaveniTest::textsReadAsTheToolkitWritesThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "Ivo";
    QTest::newRow("separators and quotes") << QString::fromUtf8("Kůň, \"Ňouma\"; =x");
    QTest::newRow("spaces at the ends") << "  Ivo ";
    QTest::newRow("a backslash and an at sign") << "@Variant(\\x)";
    QTest::newRow("controls before hex digits") << QString("a\x01"
                                                           "b\tc\n\x1f"
                                                           "f");
    QTest::newRow("empty") << "";
}

void NastaveniTest::textsReadAsTheToolkitWritesThem()
{
    QFETCH(QString, text);
    QTemporaryDir d;
    const QString nase = d.filePath("nase.conf");
    {
        Nastaveni n(QFile::encodeName(nase).toStdString());
        n.setValue("Jmeno", text);
        QVERIFY(n.sync());
    }
    QSettings qt(nase, QSettings::IniFormat);
    QCOMPARE(qt.value("Jmeno").toString(), text);

    const QString jejich = d.filePath("jejich.conf");
    {
        QSettings zapis(jejich, QSettings::IniFormat);
        zapis.setValue("Jmeno", text);
    }
    Nastaveni n(QFile::encodeName(jejich).toStdString());
    QCOMPARE(n.status(), QSettings::NoError);
    QCOMPARE(n.value("Jmeno").toString(), text);
}

// A file of the full 64 KB that other programs filled: a save drops their keys rather than
// write a file the next start would refuse, and keeps every one of the game's (the players and
// how they steer too); a name that cannot fit even alone is not saved.
void NastaveniTest::aSaveNeverWritesAFileTooLargeToRead()
{
    TestovaciOkno t;
    QByteArray obsah = "[General]\nVelikost=2\nHracu=2\n\n[Cizi]\n";
    for (int i = 0; obsah.size() < qsizetype(Nastaveni::NejvetsiSoubor) - 40; ++i)
        obsah += "klic" + QByteArray::number(i) + "=hodnota\n";
    obsah += QByteArray(qsizetype(Nastaveni::NejvetsiSoubor) - obsah.size() - 1, '#') + '\n';
    QCOMPARE(obsah.size(), qsizetype(Nastaveni::NejvetsiSoubor));
    {
        QFile f(t.nastaveni);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    {
        MainWindow& w = t.Vytvor();
        QCOMPARE(StavOkna(w), (Stav{true, true, 2}));
        w.Akce(Polozka::menuHudba)->trigger();
        t.okno.reset();
    }
    QVERIFY(QFileInfo(t.nastaveni).size() <= qint64(Nastaveni::NejvetsiSoubor));
    {
        QFile f(t.nastaveni);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ulozeno = f.readAll();
        QVERIFY2(!ulozeno.contains("klic0="), "the keys of others went");
        for (const char* klic : {"Hudba=", "Velikost=", "Hracu=2", "Rizeni="})
            QVERIFY2(ulozeno.contains(klic), klic);
    }
    QCOMPARE(StavOkna(t.Vytvor()), (Stav{false, true, 2}));
    QCOMPARE(t.okno->Hra().PocetHracu(), 2);
    t.okno.reset();

    QFile f(t.nastaveni);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pred = f.readAll();
    f.close();
    Stderr chyby;
    {
        Nastaveni n(QFile::encodeName(t.nastaveni).toStdString());
        n.setValue("Jmeno", QString(qsizetype(Nastaveni::NejvetsiSoubor), 'x'));
        QVERIFY(!n.sync());
    }
    QCOMPARE(chyby.Radky().filter("kolvar.conf").size(), 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), pred);
}

// What the toolkit would decode as its own objects (a list of 0xFFFFFFFF items asks for 96 GB)
// is left alone: the game's plain keys beside it still count, and a save keeps it as it was.
void NastaveniTest::serializedObjectsAreNeverDecoded()
{
    TestovaciOkno t;
    const QByteArray objekt = "@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)";
    {
        QFile f(t.nastaveni);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nHudba=false\nJmeno=" + objekt + "\nSeznam=" + objekt +
                "\nVelikost=2\n");
    }
    {
        Nastaveni n(QFile::encodeName(t.nastaveni).toStdString());
        QCOMPARE(n.status(), QSettings::NoError);
        QVERIFY(n.contains("Seznam"));
        QVERIFY(!n.value("Seznam").isValid());
    }
    MainWindow& w = t.Vytvor();
    QCOMPARE(StavOkna(w), (Stav{false, true, 2}));
    w.Akce(Polozka::menuZvuky)->trigger();
    t.okno.reset();
    QFile f(t.nastaveni);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Seznam=" + objekt + "\n"));
}

int main(int argc, char** argv)
{
    // Set before QSettings first looks for the user's folder; a wide screen so every size fits.
    QTemporaryDir konfigurace;
    xdg = &konfigurace;
    qputenv("XDG_CONFIG_HOME", konfigurace.path().toUtf8());
    QFile obrazovka(konfigurace.filePath("obrazovka.json"));
    if (!obrazovka.open(QIODevice::WriteOnly)) return 1;
    obrazovka.write(R"({"screens": [{"name": "siroka", "x": 0, "y": 0, "width": 2560,
                        "height": 1440, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    obrazovka.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + obrazovka.fileName().toUtf8());
    QApplication app(argc, argv);
    NastaveniTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NastaveniTest.moc"
