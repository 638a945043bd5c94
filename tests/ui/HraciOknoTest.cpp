// The game of several players in the window: the Hráči menu, the steering dialog, the keys of each
// player and the players' lives and score on the status line.
#include "TestovaciOkno.h"

#include "base/TUdaje.h"
#include "board/Obrazky.h"
#include "scores/TTopForm.h"
#include "snakes/TKlavesnice.h"
#include "ui/dialogs/PoradiBox.h"
#include "ui/dialogs/RizeniDialog.h"
#include "ui/settings/Jazyk.h"
#include "ui/settings/Rizeni.h"
#include "ui/window/Deska.h"
#include "ui/window/PanelStavu.h"
#include "ui/window/StavovyRadek.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <vector>

using namespace kolvar;
using namespace kolvar::test;

namespace {

std::vector<int> Fronta(TMainForm& hra, int hrac)
{
    std::vector<int> klavesy;
    TKlavesnice* k = hra.KlavesniceHrace(hrac);
    while (int klavesa = k->ReadKey()) klavesy.push_back(klavesa);
    return klavesy;
}

// A new game of so many players that waits: no tick takes the keys from the queues.
void NovaHra(MainWindow& w, int hracu)
{
    w.HraciAkce(hracu)->trigger();
    QTest::keyClick(w.windowHandle(), Qt::Key_F2);
    w.Timer(Casovac::GameTimer)->stop();
}

QMenu* MenuHracu(MainWindow& w)
{
    for (QObject* o : w.HraciAkce(1)->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
}

} // namespace

class HraciOknoTest : public QObject {
    Q_OBJECT
private slots:
    void theBoardDrawsTheTilesOfPlayersTwoToFour();
    void theNumberIsRememberedAndWhatNoWayOfSteeringServesIsGreyedOut();
    void eachPlayerGetsHisWayOfSteering_data();
    void eachPlayerGetsHisWayOfSteering();
    void theDialogOffersTheDefaultsSwapsAWayTakenAndGreysMissingControllers();
    void keysReachTheirPlayersAndTheGameOfOneStaysAsItWas();
    void theStatusLineFitsFourPlayersInEveryLanguage();
    void aRememberedFourWithNoControllersStartsAGameOfTwo();
    void theEndShowsTheStandingsOnTheStillBoardBeforeTheNames();
    void eachPlayerNumberKeepsItsLastName();
};

void HraciOknoTest::theBoardDrawsTheTilesOfPlayersTwoToFour()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The first and last tile of the players' values, and one without a tile between the game's
    // own and theirs, which leaves its cell as it was.
    const std::array<int, 3> hodnoty{PRVNI_BARVA_HRACU, KONEC_BAREV_HRACU - 1, POCET_DLAZDIC + 2};
    w.setTimer(Casovac::DemoTimer, false); // the attract mode draws nothing meanwhile
    QCoreApplication::processEvents();
    const QImage pred = w.DeskaOkna().grab().toImage();
    for (int i = 0; i < 3; ++i) w.drawTile(hodnoty[i], 10 * i, 0);
    QCoreApplication::processEvents();
    const QImage obraz = w.DeskaOkna().grab().toImage();
    for (int i = 0; i < 3; ++i) {
        const Dlazdice* d = DlazdiceHodnoty(hodnoty[i]);
        QCOMPARE(d != nullptr, i < 2);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const std::uint32_t cekany =
                    d ? d->Pixel(x, y) : pred.pixel(10 * i + x, y) & 0xFFFFFF;
                QVERIFY2((obraz.pixel(10 * i + x, y) & 0xFFFFFF) == cekany,
                         qPrintable(QString("value %1 pixel %2,%3").arg(hodnoty[i]).arg(x).arg(y)));
            }
    }
}

void HraciOknoTest::theNumberIsRememberedAndWhatNoWayOfSteeringServesIsGreyedOut()
{
    TestovaciOkno t;
    {
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Hra().PocetHracu(), 1);
        QVERIFY(w.HraciAkce(1)->isChecked());
        // The keyboard has two halves: a third player needs a controller.
        QVERIFY(w.HraciAkce(2)->isEnabled());
        for (int n : {3, 4}) {
            QVERIFY(!w.HraciAkce(n)->isEnabled());
            QVERIFY2(w.HraciAkce(n)->toolTip().contains(QString("chybí %1").arg(n - 2)),
                     qPrintable(w.HraciAkce(n)->toolTip()));
        }
        QVERIFY(w.HraciAkce(2)->toolTip().isEmpty() ||
                w.HraciAkce(2)->toolTip() == w.HraciAkce(2)->text().remove('&'));
        // One controller plugged in: three can play once the menu opens again.
        int ovladacu = 1;
        w.pocetOvladacu = [&ovladacu] { return ovladacu; };
        QMenu* menu = MenuHracu(w);
        QVERIFY(menu);
        emit menu->aboutToShow();
        QVERIFY(w.HraciAkce(3)->isEnabled());
        QVERIFY(!w.HraciAkce(4)->isEnabled());

        // The number counts from the next new game.
        w.HraciAkce(3)->trigger();
        QCOMPARE(w.Hra().PocetHracu(), 3);
        QCOMPARE(QSettings(t.nastaveni, QSettings::IniFormat).value("Hracu").toString(),
                 QString("3"));
        w.pocetOvladacu = nullptr;
        t.okno.reset();
    }
    MainWindow& w = t.Vytvor();
    QCOMPARE(w.Hra().PocetHracu(), 3);
    QVERIFY(w.HraciAkce(3)->isChecked());
}

void HraciOknoTest::eachPlayerGetsHisWayOfSteering_data()
{
    QTest::addColumn<QString>("volby"); // as kept in kolvar.conf
    QTest::addColumn<int>("hracu");
    QTest::addColumn<int>("ovladacu");
    QTest::addColumn<QList<int>>("prirazeni");
    const int S = Rizeni::Sipky, W = Rizeni::Wasd, O1 = Rizeni::Ovladac, O2 = Rizeni::Ovladac + 1;
    QTest::newRow("defaults, two") << "0,1,2,3" << 2 << 0 << QList<int>{S, W, -1, -1};
    QTest::newRow("defaults, four") << "0,1,2,3" << 4 << 2 << QList<int>{S, W, O1, O2};
    QTest::newRow("too few controllers") << "0,1,2,3" << 4 << 1 << QList<int>{S, W, O1, -1};
    // Player 3 chose the second controller, which is missing: the first free one is his.
    QTest::newRow("missing controller") << "0,1,3,2" << 3 << 1 << QList<int>{S, W, O1, -1};
    QTest::newRow("player 1 on a controller") << "2,0,1,3" << 3 << 1 << QList<int>{O1, S, W, -1};
    QTest::newRow("player 2 on a controller, nobody on W A S D")
        << "0,2,1,3" << 2 << 1 << QList<int>{S, O1, -1, -1};
}

void HraciOknoTest::eachPlayerGetsHisWayOfSteering()
{
    QFETCH(QString, volby);
    QFETCH(int, hracu);
    QFETCH(int, ovladacu);
    QFETCH(QList<int>, prirazeni);
    Rizeni r;
    QVERIFY(r.ZTextu(volby));
    QCOMPARE(r.Text(), volby);
    const auto p = r.Prirazeni(hracu, ovladacu);
    QCOMPARE(QList<int>(p.begin(), p.end()), prirazeni);
    for (int h = 0; h < hracu; ++h)
        if (prirazeni[h] >= 0) QCOMPARE(r.Hrac(prirazeni[h], hracu, ovladacu), h);
}

void HraciOknoTest::theDialogOffersTheDefaultsSwapsAWayTakenAndGreysMissingControllers()
{
    // A text that is not four distinct ways leaves the choices alone.
    Rizeni r;
    for (const char* spatne : {"0,1,2", "0,0,2,3", "0,1,2,9", "a,1,2,3", ""})
        QVERIFY2(!r.ZTextu(spatne), spatne);
    QCOMPARE(r.Text(), QString("0,1,2,3"));

    PripravAplikaci();
    RizeniDialog d(r, 1, nullptr);
    auto vybrano = [&d](int h) { return d.Vyber(h)->currentData().toInt(); };
    QCOMPARE((std::array{vybrano(0), vybrano(1), vybrano(2), vybrano(3)}),
             (std::array{Rizeni::Sipky, Rizeni::Wasd, Rizeni::Ovladac, Rizeni::Ovladac + 1}));
    QCOMPARE(d.Vyber(0)->currentText(), QString("Šipky"));
    QCOMPARE(d.Vyber(2)->currentText(), QString("Ovladač 1"));
    // With one controller attached the second is greyed out, except as player 4's own choice.
    auto povolena = [&d](int h, int zpusob) {
        auto* model = static_cast<QStandardItemModel*>(d.Vyber(h)->model());
        return model->item(d.Vyber(h)->findData(zpusob))->isEnabled();
    };
    QVERIFY(povolena(0, Rizeni::Ovladac));
    QVERIFY(!povolena(0, Rizeni::Ovladac + 1));
    QVERIFY(povolena(3, Rizeni::Ovladac + 1));

    // Player 1 takes W A S D: player 2 gets the arrows in exchange.
    QComboBox* prvni = d.Vyber(0);
    prvni->setCurrentIndex(prvni->findData(Rizeni::Wasd));
    emit prvni->activated(prvni->currentIndex());
    QCOMPARE(vybrano(0), Rizeni::Wasd);
    QCOMPARE(vybrano(1), Rizeni::Sipky);
    QCOMPARE(d.Volby().Text(), QString("1,0,2,3"));
}

void HraciOknoTest::keysReachTheirPlayersAndTheGameOfOneStaysAsItWas()
{
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWindow* okno = w.windowHandle();
    TMainForm& hra = w.Hra();

    NovaHra(w, 2);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_W, Qt::Key_Up, Qt::Key_D, Qt::Key_S, Qt::Key_A,
                      Qt::Key_Down, Qt::Key_Q})
        QTest::keyClick(okno, k);
    // Q belongs to no player: it reaches the game as before, as player 1's key.
    QCOMPARE(Fronta(hra, 0), (std::vector<int>{37, 38, 40, 81}));
    QCOMPARE(Fronta(hra, 1), (std::vector<int>{38, 39, 40, 37}));

    // The choices swapped: W A S D steer player 1, the arrows player 2.
    w.RizeniHracu().SetVolba(0, Rizeni::Wasd);
    QTest::keyClick(okno, Qt::Key_W);
    QTest::keyClick(okno, Qt::Key_Right);
    QCOMPARE(Fronta(hra, 0), (std::vector<int>{38}));
    QCOMPARE(Fronta(hra, 1), (std::vector<int>{39}));
    w.RizeniHracu().SetVolba(0, Rizeni::Sipky);

    // A controller nobody chose steers player 1; in a game of three the first is player 3's.
    int ovladacu = 1;
    w.pocetOvladacu = [&ovladacu] { return ovladacu; };
    emit MenuHracu(w)->aboutToShow();
    QVERIFY(w.SipkaZeZpusobu(Rizeni::Ovladac, 39));
    QCOMPARE(Fronta(hra, 0), (std::vector<int>{39}));
    NovaHra(w, 3);
    QVERIFY(w.SipkaZeZpusobu(Rizeni::Ovladac, 40));
    QCOMPARE(Fronta(hra, 2), (std::vector<int>{40}));
    QVERIFY(Fronta(hra, 0).empty());

    // The game of one: everything reaches player 1 as it always has, W A S D as letters.
    NovaHra(w, 1);
    QVERIFY(!w.SipkaZeZpusobu(Rizeni::Ovladac, 40));
    for (Qt::Key k : {Qt::Key_W, Qt::Key_Left, Qt::Key_D}) QTest::keyClick(okno, k);
    QCOMPARE(Fronta(hra, 0), (std::vector<int>{87, 37, 68}));
    QVERIFY(Fronta(hra, 1).empty());
    w.pocetOvladacu = nullptr;
}

void HraciOknoTest::theStatusLineFitsFourPlayersInEveryLanguage()
{
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* radek = static_cast<StavovyRadek*>(w.statusBar());
    w.pocetOvladacu = [] { return 2; };
    emit MenuHracu(w)->aboutToShow();
    NovaHra(w, 4);
    const QString snimky = qEnvironmentVariable("KOLVAR_SNIMKY");
    if (!snimky.isEmpty()) {
        // A picture of the game of four under way: each player sets off and bends once.
        const std::array<std::array<std::uint16_t, 2>, 4> zatacky{
            {{38, 39}, {40, 37}, {39, 38}, {37, 40}}};
        for (int tik = 0; tik < 24; ++tik) {
            if (tik == 0 || tik == 8)
                for (int h = 0; h < 4; ++h) w.Hra().KlavesaHrace(h, zatacky[h][tik / 8]);
            w.Hra().GameTimerTimer();
        }
        QCoreApplication::processEvents();
        w.grab().save(QDir(snimky).filePath("hraci4.png"));
    }
    // Scores of a long game.
    for (int h = 0; h < 4; ++h) w.Hra().Udaje->SetBodyHrace(h, 987654 + h);
    for (VolbaJazyka jazyk : {VolbaJazyka::Cestina, VolbaJazyka::Anglictina,
                              VolbaJazyka::Slovenstina, VolbaJazyka::Nemcina}) {
        w.SetJazyk(jazyk);
        for (bool pauza : {false, true}) {
            if (pauza != w.Hra().Pauza) w.Akce(Polozka::menuPauza)->trigger();
            const QString jmeno = QString("%1%2").arg(int(jazyk)).arg(pauza ? " paused" : "");
            QVERIFY2(radek->VicHracu(), qPrintable(jmeno));
            QVERIFY2(!w.Panel(1)->isVisible() && !w.Panel(3)->isVisible(), qPrintable(jmeno));
            QVERIFY(w.Panel(0)->isVisible());
            // A note stands in the snakes' place while it says something.
            QCOMPARE(w.Panel(2)->isVisible(), !pauza);
            QCOMPARE(w.Poznamka()->isVisible(), true);
            if (pauza) QCOMPARE(w.Poznamka()->geometry(), w.Panel(2)->geometry());
            QRect vedle = w.Panel(2)->geometry();
            QCOMPARE(vedle.left(), w.Panel(0)->geometry().right() + 1);
            for (int h = 0; h < 4; ++h) {
                auto* panel = static_cast<PanelStavu*>(radek->PanelHrace(h));
                const QString popis = jmeno + QString(" player %1: ").arg(h + 1) + panel->text();
                QVERIFY2(panel->isVisible(), qPrintable(popis));
                // Side by side, within the board's width, the score whole.
                QCOMPARE(panel->geometry().left(), vedle.right() + 1);
                QVERIFY2(panel->geometry().right() < 620, qPrintable(popis));
                QVERIFY2(!panel->Zkraceny(), qPrintable(popis));
                QVERIFY2(panel->text().contains(QString::number(987654 + h)), qPrintable(popis));
                // Who it is stays: his number first, his own colour before it.
                QVERIFY2(panel->ZobrazenyText().startsWith(QString("%1: ").arg(h + 1)),
                         qPrintable(popis));
                QCOMPARE(panel->Znacka(), QColor(QRgb(BarvaHrace(h))));
                for (int j = 0; j < h; ++j)
                    QVERIFY(static_cast<PanelStavu*>(radek->PanelHrace(j))->Znacka() !=
                            panel->Znacka());
                // The game's whole text as the tooltip.
                QVERIFY2(panel->Popis().startsWith(QString("%1: ").arg(h + 1)) &&
                             panel->Popis().endsWith(QString::number(987654 + h)),
                         qPrintable(popis + " / " + panel->Popis()));
                vedle = panel->geometry();
            }
            QCOMPARE(vedle.right(), 619);
            if (!snimky.isEmpty() && !pauza)
                radek->grab().save(
                    QDir(snimky).filePath(QString("radek4-%1.png").arg(KodJazyka(jazyk))));
        }
    }
    // The game of one: the lives and points panels as always.
    w.Akce(Polozka::menuZrusit)->trigger();
    NovaHra(w, 1);
    QVERIFY(!radek->VicHracu());
    QVERIFY(w.Panel(1)->isVisible() && w.Panel(3)->isVisible());
    for (int h = 0; h < 4; ++h) QVERIFY(!radek->PanelHrace(h)->isVisible());
    QCOMPARE(w.Panel(2)->geometry().left(), 350);
    QVERIFY(w.Panel(2)->isVisible());
    w.pocetOvladacu = nullptr;
}

void HraciOknoTest::aRememberedFourWithNoControllersStartsAGameOfTwo()
{
    TestovaciOkno t;
    t.PridejMapy();
    QSettings(t.nastaveni, QSettings::IniFormat).setValue("Hracu", "4");
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    int ovladacu = 0;
    w.pocetOvladacu = [&ovladacu] { return ovladacu; };
    QCOMPARE(w.Hra().PocetHracu(), 4);
    QVERIFY(w.HraciAkce(4)->isChecked());

    // Nobody to steer players 3 and 4: the game is one of two, and the status line says so.
    QTest::keyClick(w.windowHandle(), Qt::Key_F2);
    QCOMPARE(w.HracuVeHre(), 2);
    QCOMPARE(w.Hra().Udaje->HracuVUrovni, 2);
    auto* radek = static_cast<StavovyRadek*>(w.statusBar());
    QVERIFY(radek->PanelHrace(1)->isVisible());
    QVERIFY(!radek->PanelHrace(2)->isVisible() && !radek->PanelHrace(3)->isVisible());
    QCOMPARE(w.Poznamka()->text(), QString("HRAJÍ JEN 2"));
    // The number chosen is kept for when the controllers are back.
    QCOMPARE(w.Hra().PocetHracu(), 4);
    QVERIFY(w.HraciAkce(4)->isChecked());
    QCOMPARE(QSettings(t.nastaveni, QSettings::IniFormat).value("Hracu").toString(), QString("4"));
    // Once the level sets off the note has said it.
    QTest::keyClick(w.windowHandle(), Qt::Key_Left);
    QTRY_VERIFY(w.Poznamka()->text().isEmpty());
    QTRY_VERIFY(w.Panel(2)->isVisible());

    // Two controllers plugged in: the next game is of four again.
    ovladacu = 2;
    QTest::keyClick(w.windowHandle(), Qt::Key_F2);
    QCOMPARE(w.HracuVeHre(), 4);
    QCOMPARE(w.Hra().Udaje->HracuVUrovni, 4);
    QVERIFY(w.Poznamka()->text().isEmpty());
    w.Akce(Polozka::menuZrusit)->trigger();
    w.pocetOvladacu = nullptr;
}

void HraciOknoTest::theEndShowsTheStandingsOnTheStillBoardBeforeTheNames()
{
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.pocetOvladacu = [] { return 2; };
    emit MenuHracu(w)->aboutToShow();
    const QString slozka = qEnvironmentVariable("KOLVAR_SNIMKY");
    for (VolbaJazyka jazyk : {VolbaJazyka::Cestina, VolbaJazyka::Anglictina,
                              VolbaJazyka::Slovenstina, VolbaJazyka::Nemcina}) {
        w.SetJazyk(jazyk);
        // After the boxes of the last game the focus may not be back: the menu starts this one.
        w.HraciAkce(4)->trigger();
        w.Akce(Polozka::menuNova)->trigger();
        w.Timer(Casovac::GameTimer)->stop();
        TMainForm& hra = w.Hra();
        QCOMPARE(w.HracuVeHre(), 4);
        QVERIFY(!w.Timer(Casovac::DemoTimer)->isActive());
        const std::array<int, 4> body{40, 721, 0, 355};
        for (int h = 0; h < 4; ++h) {
            hra.Udaje->SetBodyHrace(h, body[h]);
            hra.Udaje->SetZivotyHrace(h, 0);
        }
        // The last crash ends the level; nobody has a life left.
        hra.Udaje->SetHraje(false);
        const QImage deska = w.DeskaOkna().grab().toImage();
        QStringList radky;
        bool stejnaDeska = false, bezDema = false;
        QTimer::singleShot(0, &w, [&] {
            auto* box = qobject_cast<PoradiBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QCoreApplication::processEvents();
            bezDema = !w.Timer(Casovac::DemoTimer)->isActive();
            stejnaDeska = w.DeskaOkna().grab().toImage() == deska;
            // Players 2, 4, 1 and 3 by score, each line after a square of his colour.
            const std::array<int, 4> poradi{1, 3, 0, 2};
            for (int i = 0; i < 4; ++i) {
                radky << box->Radek(i)->text();
                const QImage ctverec = box->Ctverec(i)->grab().toImage();
                if (ctverec.pixelColor(ctverec.rect().center()) !=
                    QColor(QRgb(BarvaHrace(poradi[i]))))
                    radky << QString("square %1").arg(i);
            }
            if (!slozka.isEmpty())
                box->grab().save(QDir(slozka).filePath(
                    QString("poradi-%1.png")
                        .arg(KodJazyka(jazyk).isEmpty() ? "cs" : KodJazyka(jazyk))));
            box->accept();
        });
        // The name boxes come after it; the table of this test's own folder is empty, so all ask.
        QTimer odpovedi;
        connect(&odpovedi, &QTimer::timeout, &w, [&] {
            if (auto* d = QApplication::activeModalWidget(); d && !qobject_cast<PoradiBox*>(d))
                d->close();
        });
        odpovedi.start(20);
        hra.GameTimerTimer();
        odpovedi.stop();
        QVERIFY(stejnaDeska);
        QVERIFY(bezDema);
        QCOMPARE(radky.size(), 4);
        QVERIFY2(radky[0].startsWith("1. ") && radky[0].endsWith(" 721"), qPrintable(radky[0]));
        QVERIFY2(radky[1].startsWith("2. ") && radky[1].endsWith(" 355"), qPrintable(radky[1]));
        QVERIFY2(radky[2].startsWith("3. ") && radky[2].endsWith(" 40"), qPrintable(radky[2]));
        QVERIFY2(radky[3].startsWith("4. ") && radky[3].endsWith(" 0"), qPrintable(radky[3]));
        QVERIFY(w.Timer(Casovac::DemoTimer)->isActive());
    }
    w.pocetOvladacu = nullptr;
}

void HraciOknoTest::eachPlayerNumberKeepsItsLastName()
{
    TestovaciOkno t;
    QSettings(t.nastaveni, QSettings::IniFormat).setValue("Jmeno2", "Ema");
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TTopForm& top = *w.Hra().TopForm;
    QCOMPARE(QString::fromStdString(top.JmenoHrace(1)), QString("Ema"));
    QVERIFY(top.JmenoHrace(2).empty());
    // Player 3 enters a name: it is his from now on, kept apart from player 1's.
    QString nabidnuto;
    QTimer::singleShot(0, &w, [&] {
        auto* vstup = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!vstup) return;
        nabidnuto = vstup->textValue();
        vstup->setTextValue("Olga");
        vstup->accept();
    });
    QVERIFY(top.ZadejJmeno(1000, 3, top.JmenoHrace(2)));
    QCOMPARE(nabidnuto, QString());
    QSettings ulozene(t.nastaveni, QSettings::IniFormat);
    QCOMPARE(ulozene.value("Jmeno3").toString(), QString("Olga"));
    QCOMPARE(ulozene.value("Jmeno2").toString(), QString("Ema"));
    // Player 1's name is still the account's, offered afresh, not saved as entered.
    QVERIFY(!ulozene.contains("Jmeno"));
    w.close();
    t.okno.reset();
    MainWindow& znovu = t.Vytvor();
    QCOMPARE(QString::fromStdString(znovu.Hra().TopForm->JmenoHrace(2)), QString("Olga"));
}

QTEST_MAIN(HraciOknoTest)
#include "HraciOknoTest.moc"
