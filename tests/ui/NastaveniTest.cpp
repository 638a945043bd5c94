// The Hudba and Zvuky marks and the board size are kept between runs in the player's settings
// file; a missing or damaged file gives the defaults.
#include "TestovaciOkno.h"

#include "ui/Deska.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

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

} // namespace

class NastaveniTest : public QObject {
    Q_OBJECT
private slots:
    void choicesSurviveARestart();
    void aMissingOrDamagedFileGivesTheDefaults_data();
    void aMissingOrDamagedFileGivesTheDefaults();
    void theUsersFileLivesInTheConfigFolder();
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
    QCOMPARE(klice, QStringList({"CelaObrazovka", "Hudba", "Velikost", "Zvuky"}));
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
