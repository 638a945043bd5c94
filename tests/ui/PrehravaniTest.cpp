// Replays in the real window: a game played there is recorded and played back on the board at
// the game's speed, ×2 and ×4, paused and ended with Esc, the keys pressed meanwhile steering
// nothing; the command line's recordings, good and damaged.
#include "TestovaciOkno.h"

#include "Stderr.h"

#include "base/TUdaje.h"
#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "replay/NahravkaSoubor.h"
#include "replay/TNahravac.h"
#include "snakes/THad.h"
#include "ui/dialogs/PoradiBox.h"
#include "ui/dialogs/TopForm.h"
#include "ui/settings/Jazyk.h"
#include "ui/startup/Spusteni.h"
#include "ui/window/Deska.h"
#include "ui/window/Prehravani.h"
#include "ui/window/StavovyRadek.h"
#include "ui/window/Tikac.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// Answers every box of the game at once, keeping the last one's text; a dialog that jiny takes
// is left to it.
struct ZaviracBoxu {
    QString posledni;
    QTimer casovac;
    std::function<bool(QWidget*)> jiny;
    ZaviracBoxu()
    {
        casovac.setInterval(5);
        QObject::connect(&casovac, &QTimer::timeout, [this] {
            QWidget* modalni = QApplication::activeModalWidget();
            if (modalni && jiny && jiny(modalni)) return;
            if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                posledni = b->text();
                b->accept();
            } else if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                d->reject();
            }
        });
        casovac.start();
    }
};

// Whether the painted board shows what the window's own game holds, on a sample of cells.
bool DeskaHry(MainWindow& w)
{
    const QImage obraz = w.DeskaOkna().grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < VYSKA; y += 5)
        for (int x = 0; x < SIRKA; x += 7) {
            const Dlazdice& d = Obrazky()[w.Hra().Mapa->Data(x, y)];
            for (int p = 0; p < 10; p += 3)
                if ((obraz.pixel(10 * x + p, 10 * y + p) & 0xFFFFFF) != d.Pixel(p, p)) return false;
        }
    return true;
}

// A game of the window: F2, an arrow now and then, ticks until a life or two is lost, then
// cancelled. Its recording is the window's last.
Nahravka OdehrajHru(MainWindow& w, int tiku)
{
    w.Akce(Polozka::menuNova)->trigger();
    const Qt::Key sipky[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right};
    for (int t = 0; t < tiku; ++t) {
        if (t % 9 == 0) QTest::keyClick(&w.DeskaOkna(), sipky[(t / 9) % 4]);
        w.Hra().GameTimerTimer();
        QCoreApplication::processEvents();
    }
    w.Akce(Polozka::menuZrusit)->trigger();
    const auto n = w.Zaznamy().Nahravac()->Posledni();
    return n ? *n : Nahravka{};
}

} // namespace

class PrehravaniTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // The game played is recorded and can be saved; the replay runs at 80 ms, 40 ms at ×2 and
    // 20 ms at ×4, pauses with P, steers nothing with the arrows, and ends as recorded with a box
    // saying so; the attract mode then resumes on the window's own board.
    void prehraniVOkne()
    {
        TestovaciOkno t;
        t.PridejMapy();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        QVERIFY(!w.MaZaznam());
        const Nahravka n = OdehrajHru(w, 160);
        // Ticks between rounds, while the next round is laid out, are none of the game's.
        QVERIFY(n.Tiku() > 100);
        QVERIFY(!n.Kola.empty());
        QVERIFY(w.MaZaznam());

        Prehravani& p = w.Zaznamy();
        QVERIFY(p.Prehraj(n));
        QVERIFY(p.Prehrava());
        // The note starts so, as far as it has room; the board's corner names it whole.
        const QString kdo = "ZÁZNAM: " + QString::fromStdString(n.Hraci.front().Jmeno);
        QVERIFY(kdo.startsWith(w.Poznamka()->text().chopped(1)));
        QVERIFY(w.Poznamka()->text().startsWith("ZÁZNAM"));
        QVERIFY(p.Stitek()->isVisible());
        QCOMPARE(p.Stitek()->text(), kdo);
        QVERIFY(!w.Timer(Casovac::DemoTimer)->isActive());
        QVERIFY(!w.Akce(Polozka::menuNova)->isEnabled());
        QVERIFY(p.Casovac()->isActive());
        QCOMPARE(p.Casovac()->interval(), 80);

        // The keys and the menu rows choose the speed.
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_2);
        QCOMPARE(p.Casovac()->interval(), 40);
        QVERIFY(p.Stitek()->text().endsWith("×2"));
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_4);
        QCOMPARE(p.Casovac()->interval(), 20);
        QAction* x1 = nullptr;
        for (QAction* a : w.Akce(Polozka::menuHra)->menu()->actions())
            if (a->menu() && a->text() == "Ry&chlost přehrávání")
                x1 = a->menu()->actions().value(0);
        QVERIFY(x1);
        QVERIFY(x1->isEnabled());
        QVERIFY(!x1->isChecked());
        x1->trigger();
        QCOMPARE(p.Casovac()->interval(), 80);
        QVERIFY(x1->isChecked());

        // Pause: the beat stops, the note says so; P again resumes.
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_P);
        QVERIFY(p.Pauza());
        QVERIFY(!p.Casovac()->isActive());
        QVERIFY(p.Stitek()->text().endsWith("PAUZA"));
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_P);
        QVERIFY(!p.Pauza());
        QVERIFY(p.Casovac()->isActive());

        // Another language: the note and the panels stay the replay's.
        const QString body = w.Panel(3)->text().section(':', 1);
        w.SetJazyk(VolbaJazyka::Anglictina);
        QTRY_VERIFY(p.Stitek()->text().startsWith("REPLAY: "));
        QVERIFY(w.Poznamka()->text().startsWith("REPLAY"));
        QCOMPARE(w.Panel(3)->text().section(':', 1), body);
        w.SetJazyk(VolbaJazyka::Cestina);
        QTRY_VERIFY(p.Stitek()->text().startsWith("ZÁZNAM: "));

        // To its end, with arrows pressed all along: they reach neither game.
        p.SetRychlost(4);
        const Qt::Key sipky[] = {Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up};
        for (int i = 0; p.Prehrava() && i < 1000; ++i) {
            QTest::keyClick(&w.DeskaOkna(), sipky[i % 4]);
            emit p.Casovac()->timeout();
        }
        QVERIFY(!p.Prehrava());
        QVERIFY2(boxy.posledni.startsWith("Přehrání skončilo stejně jako nahraná hra"),
                 qPrintable(boxy.posledni));
        QVERIFY(w.Timer(Casovac::DemoTimer)->isActive());
        QVERIFY(w.Akce(Polozka::menuNova)->isEnabled());
        QVERIFY(w.Poznamka()->text().isEmpty());
        QVERIFY(!p.Stitek()->isVisible());
        QVERIFY(w.Panel(3)->text().endsWith(QString(":  %1").arg(n.Hraci.front().Body)));
        QVERIFY(DeskaHry(w));

        // A recording whose score was changed says plainly that the replay ended otherwise.
        Nahravka jina = n;
        jina.Hraci.front().Body += 100;
        QVERIFY(p.Prehraj(jina));
        for (int i = 0; p.Prehrava() && i < 1000; ++i) emit p.Casovac()->timeout();
        QVERIFY2(boxy.posledni.startsWith("Přehrání skončilo jinak než nahraná hra"),
                 qPrintable(boxy.posledni));
    }

    // Esc ends a replay at once, without a box, and the attract mode resumes on the window's own
    // board; a replay started during a game cancels that game first.
    void escUkonci()
    {
        TestovaciOkno t;
        t.PridejMapy();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        const Nahravka n = OdehrajHru(w, 40);
        w.Akce(Polozka::menuNova)->trigger();
        QVERIFY(w.Hra().HraBezi());
        Prehravani& p = w.Zaznamy();
        QVERIFY2(p.Prehraj(n), qPrintable(boxy.posledni));
        QVERIFY(!w.Hra().HraBezi());
        for (int i = 0; i < 10; ++i) emit p.Casovac()->timeout();
        boxy.posledni.clear();
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_Escape);
        QVERIFY(!p.Prehrava());
        QVERIFY(!p.Casovac()->isActive());
        QVERIFY(w.Timer(Casovac::DemoTimer)->isActive());
        QVERIFY(w.Poznamka()->text().isEmpty());
        QVERIFY(DeskaHry(w));
        QTest::qWait(20);
        QVERIFY(boxy.posledni.isEmpty());
        // The game cancelled for the replay is the one to save now.
        QVERIFY(w.MaZaznam());
        QCOMPARE(w.Zaznamy().Zaznam()->Tiku(), std::size_t{0});
    }

    // A game whose result enters the best players keeps its recording: the table's Přehrát is
    // on for its row and plays it in the window, its Uložit... saves a copy under a proposed
    // name; a row without a recording greys them out.
    void nejlepsiHraci()
    {
        TestovaciOkno t;
        t.PridejMapy();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        bool tabulka = false;
        bool prehratBezNahravky = true;
        QTemporaryDir sdileni;
        QString navrhTabulky, hlaseniUlozeni;
        boxy.jiny = [&](QWidget* okno) {
            if (auto* jmeno = qobject_cast<QInputDialog*>(okno)) {
                jmeno->setTextValue("Eva");
                jmeno->accept();
                return true;
            }
            auto* top = qobject_cast<TopForm*>(okno);
            if (!top) return false;
            tabulka = true;
            // The other rows have no game to show.
            top->Vyber(2);
            prehratBezNahravky = top->btnPrehrat()->isEnabled();
            top->Vyber(1);
            // Uložit... saves the row's game where the player chooses, proposing its name.
            QTimer dalsi;
            QObject::connect(&dalsi, &QTimer::timeout, [&] {
                QWidget* modalni = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QFileDialog*>(modalni)) {
                    navrhTabulky = dialog->selectedFiles().value(0);
                    dialog->setDirectory(sdileni.path());
                    dialog->selectFile("sdilena");
                    QMetaObject::invokeMethod(dialog, "accept");
                } else if (auto* box = qobject_cast<QMessageBox*>(modalni)) {
                    hlaseniUlozeni = box->text();
                    box->accept();
                }
            });
            dalsi.start(5);
            top->btnUlozit()->click();
            dalsi.stop();
            top->btnPrehrat()->click();
            return true;
        };
        w.Akce(Polozka::menuNova)->trigger();
        const Qt::Key sipky[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right};
        for (int t = 0; !tabulka && t < 20000; ++t) {
            if (t % 7 == 0) QTest::keyClick(&w.DeskaOkna(), sipky[(t / 7) % 4]);
            w.Hra().GameTimerTimer();
            QCoreApplication::processEvents();
        }
        QVERIFY(!w.Hra().HraBezi());
        QVERIFY2(tabulka, qPrintable(boxy.posledni + " " + w.Panel(3)->text()));
        QVERIFY(!prehratBezNahravky);
        const QString ulozena = sdileni.filePath("sdilena.kolvarrec");
        QVERIFY2(navrhTabulky.startsWith(t.SlozkaHrace() + "/") &&
                     navrhTabulky.endsWith(
                         QString(" Eva %1.kolvarrec")
                             .arg(w.Zaznamy().Nahravac()->Posledni()->Hraci.front().Body)),
                 qPrintable(navrhTabulky));
        QVERIFY2(hlaseniUlozeni.contains(ulozena), qPrintable(hlaseniUlozeni));
        QCOMPARE(ZakodujNahravku(NactiNahravku(QFile::encodeName(ulozena).toStdString())),
                 ZakodujNahravku(*w.Zaznamy().Nahravac()->Posledni()));
        QTRY_VERIFY(w.Zaznamy().Prehrava());
        QCOMPARE(w.Zaznamy().Stitek()->text(), QString("ZÁZNAM: Eva"));
        for (int i = 0; w.Zaznamy().Prehrava() && i < 20000; ++i)
            emit w.Zaznamy().Casovac()->timeout();
        QVERIFY2(boxy.posledni.startsWith("Přehrání skončilo stejně jako nahraná hra"),
                 qPrintable(boxy.posledni));
    }

    // Hra → Uložit záznam... offers the recordings' filter and adds their extension; the file
    // holds the last game's recording whole, and Hra → Přehrát záznam... plays it.
    // A replay started in the window lays out the map's board as F2 does, over the attract mode's
    // tiles; the wait for each round's first key passes at once; when it ends the status line is
    // the window's own again; F2 ends it and starts a game.
    void cistaDeskaCekaniAF2()
    {
        TestovaciOkno t;
        t.PridejMapy();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        // A game of two whose players wait 30 ticks before the first key.
        w.HraciAkce(2)->trigger();
        w.Akce(Polozka::menuNova)->trigger();
        for (int i = 0; i < 30; ++i) w.Hra().GameTimerTimer();
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_Up);
        for (int i = 0; i < 20; ++i) w.Hra().GameTimerTimer();
        w.Akce(Polozka::menuZrusit)->trigger();
        const Nahravka n = *w.Zaznamy().Nahravac()->Posledni();
        QCOMPARE(n.Hraci.size(), std::size_t{2});
        // The window's own game of one, then the attract mode scribbles over the board.
        w.HraciAkce(1)->trigger();
        w.Akce(Polozka::menuNova)->trigger();
        w.Akce(Polozka::menuZrusit)->trigger();
        for (int i = 0; i < 300; ++i) w.Hra().DemoTimerTimer();
        QCoreApplication::processEvents();

        Prehravani& p = w.Zaznamy();
        QVERIFY(p.Prehraj(n));
        QCoreApplication::processEvents();
        const TMapa* mapa = p.MapaPrehravani();
        QVERIFY(mapa);
        const QImage obraz = w.DeskaOkna().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Every cell but those under the label that names the replay.
        for (int y = 0; y < VYSKA; ++y)
            for (int x = 0; x < SIRKA; ++x) {
                if (p.Stitek()->geometry().intersects(QRect(10 * x, 10 * y, 10, 10))) continue;
                const Dlazdice* d = DlazdiceHodnoty(mapa->Data(x, y));
                QVERIFY(d);
                for (int q = 0; q < 10; ++q)
                    QVERIFY2((obraz.pixel(10 * x + q, 10 * y + q) & 0xFFFFFF) == d->Pixel(q, q),
                             qPrintable(QString("cell %1,%2").arg(x).arg(y)));
            }
        // The first beat plays the 30 ticks of waiting at once, the next the first that moves.
        emit p.Casovac()->timeout();
        QCOMPARE(p.TikPrehravani(), std::size_t{30});
        emit p.Casovac()->timeout();
        QCOMPARE(p.TikPrehravani(), std::size_t{31});
        auto* radek = static_cast<StavovyRadek*>(w.statusBar());
        QVERIFY(radek->VicHracu());

        // Esc: the status line of the window's game of one, its panels and no players.
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_Escape);
        QVERIFY(!p.Prehrava());
        QVERIFY(!radek->VicHracu());
        QVERIFY(w.Panel(1)->isVisible() && w.Panel(3)->isVisible());
        QCOMPARE(w.Panel(2)->text(), QString("HADŮ:  2/2"));
        QVERIFY(w.Poznamka()->text().isEmpty());

        // F2 during a replay: the replay ends and a game starts.
        QVERIFY(p.Prehraj(n));
        emit p.Casovac()->timeout();
        QTest::keyClick(&w.DeskaOkna(), Qt::Key_F2);
        QVERIFY(!p.Prehrava());
        QVERIFY(w.Hra().HraBezi());
        QVERIFY(w.Akce(Polozka::menuZrusit)->isEnabled());
        QVERIFY(!w.Timer(Casovac::DemoTimer)->isActive());
        w.Akce(Polozka::menuZrusit)->trigger();

        // To its end: the box names the players with their points, best first.
        QString nadpis;
        QStringList radky;
        boxy.jiny = [&](QWidget* okno) {
            auto* box = qobject_cast<PoradiBox*>(okno);
            if (!box) return false;
            nadpis = box->Nadpis()->text();
            for (int i = 0; i < 2; ++i) radky << box->Radek(i)->text();
            box->accept();
            return true;
        };
        QVERIFY(p.Prehraj(n));
        for (int i = 0; p.Prehrava() && i < 1000; ++i) emit p.Casovac()->timeout();
        QVERIFY(!p.Prehrava());
        QVERIFY2(nadpis.startsWith("Přehrání skončilo"), qPrintable(nadpis));
        QCOMPARE(radky.size(), 2);
        for (const QString& r : radky)
            QVERIFY2(QRegularExpression("^[12]\\. Hráč [12] — \\d+$").match(r).hasMatch(),
                     qPrintable(r));
    }

    void zaznamPresDialog()
    {
        TestovaciOkno t;
        t.PridejMapy();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        QTemporaryDir slozka;
        QStringList filtry;
        QString soubor, navrh;
        boxy.jiny = [&](QWidget* okno) {
            auto* dialog = qobject_cast<QFileDialog*>(okno);
            if (!dialog) return false;
            filtry = dialog->nameFilters();
            navrh = dialog->selectedFiles().value(0);
            dialog->setDirectory(slozka.path());
            dialog->selectFile(soubor);
            // As the player's Return in the file name's line.
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        };
        const Nahravka n = OdehrajHru(w, 50);
        soubor = "moje";
        w.UlozitZaznam();
        QCOMPARE(filtry.value(0), QString("Záznam hry (*.kolvarrec)"));
        const std::string cesta =
            QFile::encodeName(slozka.filePath("moje.kolvarrec")).toStdString();
        QCOMPARE(ZakodujNahravku(NactiNahravku(cesta)), ZakodujNahravku(n));
        // The name proposed: the day, the player and his points, in the player's folder; the box
        // after the save says where it went.
        const QString den = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(navrh, QDir(t.SlozkaHrace())
                            .filePath(QString("%1 %2 %3.kolvarrec")
                                          .arg(den, QString::fromStdString(n.Hraci.front().Jmeno))
                                          .arg(n.Hraci.front().Body)));
        QVERIFY2(boxy.posledni.contains(slozka.filePath("moje.kolvarrec")),
                 qPrintable(boxy.posledni));

        filtry.clear();
        soubor = "moje.kolvarrec";
        w.PrehratZaznam();
        QCOMPARE(filtry.value(0), QString("Záznam hry (*.kolvarrec)"));
        QVERIFY(w.Zaznamy().Prehrava());
        w.Zaznamy().Ukonci();
    }

    void cteniPrikazu_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<QString>("mapa");
        QTest::addColumn<bool>("bezSouboru");
        QTest::newRow("--replay FILE") << QStringList{"--replay", "a.kolvarrec"} << "a.kolvarrec"
                                       << "" << false;
        QTest::newRow("--replay=FILE") << QStringList{"--replay=b c"} << "b c"
                                       << "" << false;
        QTest::newRow("--replay and a map") << QStringList{"M.MAP", "--replay", "-z"} << "-z"
                                            << "M.MAP" << false;
        QTest::newRow("--replay without a file") << QStringList{"--replay"} << ""
                                                 << "" << true;
    }

    void cteniPrikazu()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, zaznam);
        QFETCH(QString, mapa);
        QFETCH(bool, bezSouboru);
        const Prikaz p = CtiPrikaz(QStringList{"kolvar"} + argumenty);
        QCOMPARE(p.zaznam.value_or(QString()), zaznam);
        QCOMPARE(p.mapa.value_or(QString()), mapa);
        QCOMPARE(p.zaznamBezSouboru, bezSouboru);
        QVERIFY(p.neznama.isEmpty());
        if (p.zaznam && p.poradiZaznamu > 0) QCOMPARE(argumenty.value(p.poradiZaznamu - 1), zaznam);
    }

    // A recording named on the command line (or handed over by the desktop as a plain file) is
    // played once the window shows; a damaged one is told in a box and one line, naming it.
    void zaznamZPrikazu()
    {
        TestovaciOkno t;
        t.PridejMapy();
        // The temporary folder as the window finds it: a replay must lay out nothing there.
        QTemporaryDir tmp;
        const QByteArray puvodniTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        MainWindow& w = t.Vytvor();
        if (puvodniTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", puvodniTmp);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        const Nahravka n = OdehrajHru(w, 30);
        QTemporaryDir slozka;
        const std::string dobry = QFile::encodeName(slozka.filePath("hra.kolvarrec")).toStdString();
        UlozNahravku(dobry, n);
        auto bajty = ZakodujNahravku(n);
        bajty[bajty.size() / 2] ^= 0x40;
        const QString poskozeny = slozka.filePath("poskozena.kolvarrec");
        QFile f(poskozeny);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<qint64>(bajty.size()));
        f.close();
        const QString fifo = slozka.filePath("roura.kolvarrec");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A device of its own, as /dev/zero is (made only where the test may make one).
        const QString zarizeni = slozka.filePath("nula.kolvarrec");
        const bool maZarizeni =
            ::mknod(QFile::encodeName(zarizeni).constData(), S_IFCHR | 0600, ::makedev(1, 5)) == 0;
        // Whatever is opened in the folder from now on is seen.
        const int hlidac = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(hlidac >= 0);
        QVERIFY(::inotify_add_watch(hlidac, QFile::encodeName(slozka.path()).constData(),
                                    IN_OPEN) >= 0);

        // By signature: the desktop passes the file where a map would stand.
        QVERIFY(JeZaznam(dobry));
        QVERIFY(JeZaznam(QFile::encodeName(poskozeny).toStdString()));
        QVERIFY(!JeZaznam(QFile::encodeName(t.Cesta("UROVEN1.MAP")).toStdString()));
        QVERIFY(!JeZaznam(QFile::encodeName(fifo).toStdString()));
        QVERIFY(!JeZaznam(QFile::encodeName(slozka.filePath("neni")).toStdString()));
        if (maZarizeni) QVERIFY(!JeZaznam(QFile::encodeName(zarizeni).toStdString()));
        // Neither the pipe nor the device was even opened.
        QStringList otevrene;
        alignas(inotify_event) char udalosti[4096];
        for (ssize_t n; (n = ::read(hlidac, udalosti, sizeof udalosti)) > 0;)
            for (char* u = udalosti; u < udalosti + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(u);
                if (e->len) otevrene << QFile::decodeName(e->name);
                u += sizeof(inotify_event) + e->len;
            }
        ::close(hlidac);
        QVERIFY2(!otevrene.contains("roura.kolvarrec") && !otevrene.contains("nula.kolvarrec"),
                 qPrintable(otevrene.join(' ')));

        {
            Stderr chyby;
            boxy.posledni.clear();
            ZaznamPozdeji(w, QFile::encodeName(poskozeny).toStdString());
            QTRY_VERIFY(!boxy.posledni.isEmpty());
            QVERIFY2(boxy.posledni.contains("poskozena.kolvarrec"), qPrintable(boxy.posledni));
            QVERIFY(!w.Zaznamy().Prehrava());
            const QStringList radky = chyby.Radky();
            QCOMPARE(radky.size(), 1);
            QVERIFY(radky.front().contains("poskozena.kolvarrec"));
        }
        // Recordings that read but cannot be replayed: no random state, a recorded map cut
        // short. The same: the box and the line name the file and say what is wrong.
        struct Vadna {
            const char* soubor;
            std::function<void(Nahravka&)> poskod;
            QString proc;
        };
        const Vadna vadne[] = {
            {"bez-nahody.kolvarrec", [](Nahravka& v) { v.StavNahody.clear(); }, "náhody"},
            {"kratka-mapa.kolvarrec", [](Nahravka& v) { v.Mapy.front().Data->resize(100); },
             QString::fromStdString(n.Mapy.front().Jmeno)},
        };
        for (const Vadna& v : vadne) {
            Nahravka vadna = n;
            v.poskod(vadna);
            const std::string cesta = QFile::encodeName(slozka.filePath(v.soubor)).toStdString();
            UlozNahravku(cesta, vadna);
            Stderr chyby;
            boxy.posledni.clear();
            ZaznamPozdeji(w, cesta);
            QTRY_VERIFY(!boxy.posledni.isEmpty());
            QVERIFY2(boxy.posledni.contains(v.soubor) && boxy.posledni.contains(v.proc),
                     qPrintable(boxy.posledni));
            QVERIFY(!w.Zaznamy().Prehrava());
            const QStringList radky = chyby.Radky();
            QCOMPARE(radky.size(), 1);
            QVERIFY2(radky.front().contains(v.soubor), qPrintable(radky.front()));
        }

        // The replay lays out nothing in the temporary folder: nothing can be left there.
        ZaznamPozdeji(w, dobry);
        QTRY_VERIFY(w.Zaznamy().Prehrava());
        QVERIFY(w.Poznamka()->text().startsWith("ZÁZNAM"));
        const QStringList vTmp =
            QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(vTmp.isEmpty(), qPrintable(vTmp.join(' ')));
        w.Zaznamy().Ukonci();
    }

    // Players' names come from the file: cleaned of control and direction characters as the
    // table's are, and shown as text in the board's corner and the status line, never as markup
    // (a name of large red letters over the board, a picture loaded from the disk).
    void jmenaZeZaznamuJsouText()
    {
        TestovaciOkno t;
        t.PridejMapy();
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ZaviracBoxu boxy;
        Nahravka n = OdehrajHru(w, 30);
        const std::string znacky = "<span style=\"font-size:90pt;color:red\">HACKED</span>";
        // A picture of the test's own, which a label taking markup would load.
        QImage(8, 8, QImage::Format_RGB32).save(t.Cesta("obraz.png"));
        const std::string obrazek = "<img src=\"" + t.Cesta("obraz.png").toStdString() + "\">";
        n.Hraci.front().Jmeno = znacky + "\x07\xE2\x80\xAE" + obrazek;
        QVERIFY(w.Zaznamy().Prehraj(n));
        const QString ciste = QString::fromStdString(znacky + obrazek);
        QCOMPARE(w.Zaznamy().Stitek()->textFormat(), Qt::PlainText);
        QCOMPARE(w.Zaznamy().Stitek()->text(), "ZÁZNAM: " + ciste);
        QCOMPARE(w.Poznamka()->textFormat(), Qt::PlainText);
        // Its height is that of one line of the label's font, not of 90-point letters.
        QVERIFY(w.Zaznamy().Stitek()->height() < 3 * w.Zaznamy().Stitek()->fontMetrics().height());
        w.Zaznamy().Ukonci();
    }
};

QTEST_MAIN(PrehravaniTest)
#include "PrehravaniTest.moc"
