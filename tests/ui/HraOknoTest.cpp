// Playing in the real window: F2, an arrow, the snakes moving on the painted board, the status
// line counting; a dialog opened mid-game pauses it.
#include "TestovaciOkno.h"

#include "base/TUdaje.h"
#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "snakes/THad.h"
#include "snakes/TKlavesnice.h"
#include "ui/window/Deska.h"
#include "ui/settings/Jazyk.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <qpa/qwindowsysteminterface.h>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// The painted cell equals the tile of what the board holds there.
bool BunkaNamalovana(MainWindow& w, int x, int y)
{
    const QImage obraz = w.DeskaOkna()
                             .grab(QRect(10 * x, 10 * y, 10, 10))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const Dlazdice& d = Obrazky()[w.Hra().Mapa->Data(x, y)];
    for (int py = 0; py < 10; ++py)
        for (int px = 0; px < 10; ++px)
            if ((obraz.pixel(px, py) & 0xFFFFFF) != d.Pixel(px, py)) return false;
    return true;
}

// Whether the player's snake at x, y has more room upwards than downwards: the first arrow of a
// test goes there, so that the snake runs a while before it meets a wall.
bool NahoruJeVic(const TMapa& mapa, int x, int y)
{
    return mapa.KolikMistaVeSmeru(x, y, 1) > mapa.KolikMistaVeSmeru(x, y, 3);
}

// F2, then the first arrow towards the side with more room; whether that was up.
bool SpustHru(MainWindow& w)
{
    QTest::keyClick(&w, Qt::Key_F2);
    const THad& hrac = *w.Hra().Hrac;
    const bool nahoru = NahoruJeVic(*w.Hra().Mapa, hrac.X, hrac.Y);
    QTest::keyClick(&w.DeskaOkna(), nahoru ? Qt::Key_Up : Qt::Key_Down);
    return nahoru;
}

} // namespace

class HraOknoTest : public QObject {
    Q_OBJECT
private slots:
    void f2AndAnArrowSetTheSnakeGoing();
    void dialogsPauseTheGameUntilResumed_data();
    void dialogsPauseTheGameUntilResumed();
    void choicesLeaveThePauseAsItWas();
    void arrowsReachTheBoardAfterAMenuClosesByEscape_data();
    void arrowsReachTheBoardAfterAMenuClosesByEscape();
    void pauseByKeysMenuAndFocusLoss();
    void escClosesTheDialogsAndBoxesNotTheGame();
};

void HraOknoTest::f2AndAnArrowSetTheSnakeGoing()
{
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_F2);
    QCOMPARE(w.Panel(0)->text(), QString("ÚROVEŇ - MAPA:  0 - UROVEN1.MAP"));
    QCOMPARE(w.Panel(1)->text(), QString("ŽIVOTŮ:  5"));
    QCOMPARE(w.Panel(2)->text(), QString("HADŮ:  2/2"));
    QCOMPARE(w.Panel(3)->text(), QString("BODŮ:  0"));
    QVERIFY(!w.Timer(Casovac::DemoTimer)->isActive());
    QVERIFY(w.Timer(Casovac::GameTimer)->isActive());

    THad& hrac = *w.Hra().Hrac;
    const int x0 = hrac.X, y0 = hrac.Y;
    QTest::qWait(250);
    QCOMPARE(int(hrac.X), x0); // nothing moves before the first arrow
    // Up or down, whichever has more room, so the snake runs for a while.
    TMapa& mapa = *w.Hra().Mapa;
    const bool nahoru = NahoruJeVic(mapa, x0, y0);
    QTest::keyClick(&w.DeskaOkna(), nahoru ? Qt::Key_Up : Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(int(hrac.Y) - y0) >= 2, 10000);
    QVERIFY(BunkaNamalovana(w, x0, y0));         // the knot where it started
    QVERIFY(BunkaNamalovana(w, hrac.X, hrac.Y)); // its head
    QCOMPARE(mapa.Data(x0, y0), 8);
    QCOMPARE(mapa.Data(hrac.X, hrac.Y), nahoru ? 10 : 12);
    QVERIFY(w.Panel(3)->text() != "BODŮ:  0");
    QCOMPARE(w.Panel(3)->text(), QString("BODŮ:  %1").arg(w.Hra().Udaje->Body));
}

void HraOknoTest::dialogsPauseTheGameUntilResumed_data()
{
    QTest::addColumn<int>("dialog");
    QTest::newRow("rules (F1)") << int(Dialog::PopisForm);
    QTest::newRow("about") << int(Dialog::AboutForm);
    QTest::newRow("best players") << int(Dialog::TopForm);
}

void HraOknoTest::dialogsPauseTheGameUntilResumed()
{
    QFETCH(int, dialog);
    const auto d = static_cast<Dialog>(dialog);
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const bool nahoru = SpustHru(w);
    THad& hrac = *w.Hra().Hrac; // the new game's snake
    QTest::qWait(100);

    int posunuto = -1;
    bool casovac = true;
    QWidget* otevreny = nullptr;
    QTimer::singleShot(50, [&] {
        otevreny = QApplication::activeModalWidget();
        const int y = hrac.Y;
        casovac = w.Timer(Casovac::GameTimer)->isActive();
        QTest::keyClick(otevreny, Qt::Key_Left); // goes to the dialog, not to the game
        QTest::qWait(300);
        posunuto = std::abs(int(hrac.Y) - y);
        static_cast<QDialog*>(otevreny)->accept();
    });
    const Polozka polozky[] = {Polozka::menuNejlepsiHraci, Polozka::menuOHreKOLVAR,
                               Polozka::menuPravidlaHry};
    if (d == Dialog::PopisForm)
        QTest::keyClick(&w, Qt::Key_F1);
    else
        w.Akce(polozky[int(d)])->trigger();
    QCOMPARE(otevreny, w.DialogOkno(d));
    QVERIFY2(!casovac, "the game ran behind the dialog");
    QCOMPARE(posunuto, 0);

    // Closed, the dialog leaves the game paused, also through a change of size.
    QVERIFY(w.Hra().Pauza);
    QCOMPARE(w.Poznamka()->text(), QString("PAUZA"));
    w.VelikostAkce(1)->trigger(); // the dialog closed, the window need not be active yet
    QVERIFY(w.Hra().Pauza);
    const int y = hrac.Y;
    QTest::qWait(300);
    QCOMPARE(int(hrac.Y), y);

    w.Akce(Polozka::menuPauza)->trigger();
    QVERIFY(!w.Hra().Pauza);
    QTRY_VERIFY_WITH_TIMEOUT(int(hrac.Y) != y, 10000);
    QCOMPARE(int(hrac.Smer), nahoru ? 1 : 3); // the arrow pressed in the dialog did not turn it
}

// The size, full screen, Hudba, Zvuky and the language change nothing of the game: a paused
// game stays paused, a running one runs on.
void HraOknoTest::choicesLeaveThePauseAsItWas()
{
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    SpustHru(w);
    const std::pair<const char*, QAction*> volby[] = {
        {"×2", w.VelikostAkce(2)},
        {"×1", w.VelikostAkce(1)},
        {"full screen", w.CelaObrazovkaAkce()},
        {"full screen off", w.CelaObrazovkaAkce()},
        {"Hudba", w.Akce(Polozka::menuHudba)},
        {"Zvuky", w.Akce(Polozka::menuZvuky)},
        {"English", w.JazykAkce(VolbaJazyka::Anglictina)},
        {"Čeština", w.JazykAkce(VolbaJazyka::Cestina)},
    };
    for (const bool pauza : {true, false}) {
        if (w.Hra().Pauza != pauza) w.Akce(Polozka::menuPauza)->trigger();
        for (const auto& [nazev, akce] : volby) {
            const QByteArray jak = QByteArray(nazev) + (pauza ? ", paused" : ", running");
            akce->trigger();
            QVERIFY2(w.Hra().Pauza == pauza, jak);
            QVERIFY2(w.Timer(Casovac::GameTimer)->isActive() != pauza, jak);
        }
    }
}

void HraOknoTest::arrowsReachTheBoardAfterAMenuClosesByEscape_data()
{
    QTest::addColumn<bool>("mysi");
    QTest::newRow("Alt+H") << false;
    QTest::newRow("a press on the menu bar") << true;
}

void HraOknoTest::arrowsReachTheBoardAfterAMenuClosesByEscape()
{
    QFETCH(bool, mysi);
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWindow* okno = w.windowHandle();

    if (mysi) {
        QMenuBar* lista = w.menuBar();
        const QPoint hra = lista->actionGeometry(w.Akce(Polozka::menuHra)).center();
        QTest::mouseClick(okno, Qt::LeftButton, {}, lista->mapTo(&w, hra));
    } else {
        QTest::keyClick(okno, Qt::Key_H, Qt::AltModifier);
    }
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QWidget* menu = QApplication::activePopupWidget();
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);

    QTest::keyClick(okno, Qt::Key_F2);
    QVERIFY(w.Hra().Hrac != nullptr);
    THad& hrac = *w.Hra().Hrac;
    const int y0 = hrac.Y;
    TMapa& mapa = *w.Hra().Mapa;
    const bool nahoru = NahoruJeVic(mapa, hrac.X, y0);
    QTest::keyClick(okno, nahoru ? Qt::Key_Up : Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(int(hrac.Y) - y0) >= 2, 10000);
    QCOMPARE(int(hrac.Smer), nahoru ? 1 : 3);
}

void HraOknoTest::pauseByKeysMenuAndFocusLoss()
{
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWindow* okno = w.windowHandle();
    QAction* pauza = w.Akce(Polozka::menuPauza);
    QVERIFY(!pauza->isEnabled());

    QTest::keyClick(okno, Qt::Key_F2);
    QVERIFY(pauza->isEnabled());
    THad& hrac = *w.Hra().Hrac;
    TMapa& mapa = *w.Hra().Mapa;
    const bool nahoru = NahoruJeVic(mapa, hrac.X, hrac.Y);
    const int y0 = hrac.Y;
    QTest::keyClick(okno, nahoru ? Qt::Key_Up : Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(int(hrac.Y) - y0) >= 1, 10000);

    // Paused: nothing moves, a key is not kept for later, the status line says so.
    auto overPauzu = [&](const char* jak) {
        QVERIFY2(w.Hra().Pauza, jak);
        QVERIFY(pauza->isChecked());
        QVERIFY(!w.Timer(Casovac::GameTimer)->isActive());
        QCOMPARE(w.Poznamka()->text(), QString("PAUZA"));
        const QImage deska = w.DeskaOkna().grab().toImage();
        const int y = hrac.Y;
        const int klaves = w.Hra().Klavesnice->Pocet;
        QTest::keyClick(okno, Qt::Key_Left);
        QTest::qWait(300);
        QCOMPARE(int(hrac.Y), y);
        QCOMPARE(int(w.Hra().Klavesnice->Pocet), klaves);
        QCOMPARE(w.DeskaOkna().grab().toImage(), deska);
    };
    auto overBeh = [&](const char* jak) {
        QVERIFY2(!w.Hra().Pauza, jak);
        QCOMPARE(int(w.Hra().Klavesnice->Pocet), 0);
        QVERIFY(!pauza->isChecked());
        QCOMPARE(w.Poznamka()->text(), QString());
        const int y = hrac.Y;
        QTRY_VERIFY_WITH_TIMEOUT(int(hrac.Y) != y, 10000);
        QCOMPARE(int(hrac.Smer), nahoru ? 1 : 3); // the arrow pressed while paused was not kept
    };

    QTest::keyClick(okno, Qt::Key_P);
    overPauzu("P");
    QTest::keyClick(okno, Qt::Key_P);
    overBeh("P again");
    QTest::keyClick(okno, Qt::Key_Pause);
    overPauzu("Pause");

    // The menu item, chosen with the mouse in the opened Hra menu.
    auto zvolZMenu = [&] {
        QTest::keyClick(okno, Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pauza).center());
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    };
    zvolZMenu();
    overBeh("menu item");
    zvolZMenu();
    overPauzu("menu item again");
    QTest::keyClick(okno, Qt::Key_Pause);
    overBeh("Pause again");

    // Another program takes the focus: the game pauses and stays paused when the focus returns.
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
    QCoreApplication::processEvents();
    QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
    QCoreApplication::processEvents();
    overPauzu("focus lost");

    // Esc ends the game and with it the pause.
    QTest::keyClick(okno, Qt::Key_Escape);
    QVERIFY(!w.Hra().Pauza);
    QVERIFY(!pauza->isEnabled());
    QCOMPARE(w.Poznamka()->text(), QString());
}

void HraOknoTest::escClosesTheDialogsAndBoxesNotTheGame()
{
    // Esc closes what only informs; the game behind it goes on as it was.
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SpustHru(w);
    QVERIFY(w.Hra().HraBezi());
    const std::vector<std::pair<const char*, std::function<void()>>> otevri{
        {"TopForm", [&] { w.showModal(Dialog::TopForm); }},
        {"AboutForm", [&] { w.showModal(Dialog::AboutForm); }},
        {"PopisForm", [&] { w.showModal(Dialog::PopisForm); }},
        {"showMessage", [&] { w.showMessage("Zkouška"); }},
        {"showErrorBox", [&] { w.showErrorBox("Zkouška"); }},
    };
    for (const auto& [jmeno, f] : otevri) {
        bool zavrenoEsc = false;
        QTimer::singleShot(50, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
            zavrenoEsc = !dialog->isVisible();
            if (!zavrenoEsc) dialog->close();
        });
        f();
        QVERIFY2(zavrenoEsc, jmeno);
        QVERIFY2(w.Hra().HraBezi(), jmeno);
    }
}

QTEST_MAIN(HraOknoTest)
#include "HraOknoTest.moc"
