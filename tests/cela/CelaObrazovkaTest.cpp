// The whole screen (F11) under a real X server and window manager: the largest whole factor that
// fits, the board centred on black and crisp, the editor's mouse on the right cells, the windowed
// size back afterwards and the choice remembered. Run by na_obrazovce.sh on screens of several
// sizes; KOLVAR_OCEKAVANY_ZOOM names the factor expected on this one.
#define QTEST_QPA_MOUSE_HANDLING // events go the way the windowing system sends them

#include "KlidSpravce.h"
#include "OverDlazdici.h"
#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "ui/window/Deska.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QtTest>

using namespace kolvar;
using namespace kolvar::test;

class CelaObrazovkaTest : public QObject {
    Q_OBJECT
private slots:
    void fullScreenAndBack();
    void rememberedForTheNextStart();
    void aSizeAfterFullScreenKeepsTheWindowOnScreen();
};

void CelaObrazovkaTest::fullScreenAndBack()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 20000));
    // Shortcuts reach only the active window, which the window manager makes it in its time.
    QVERIFY(AktivniOkno(w));
    w.setTimer(Casovac::DemoTimer, false);
    TMapa& mapa = *w.Hra().Mapa;
    for (int i = 0; i < 121; ++i) mapa.Nastav(i % SIRKA, i / SIRKA, static_cast<std::uint8_t>(i));
    mapa.Nastav(SIRKA - 1, VYSKA - 1, 9);
    // A windowed size other than the first where the screen has room for it (×2 with its frame
    // is taller than 800 pixels).
    const int okenni = w.screen()->geometry().height() >= 1000 ? 2 : 1;
    QTest::keyClick(w.windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + okenni),
                    Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(w.DeskaOkna().Zoom(), okenni, 20000);
    QVERIFY(KlidSpravce(w));
    // Grown from the centre of the screen, and still seen whole once framed at its new size.
    QVERIFY2(w.screen()->availableGeometry().contains(w.frameGeometry()),
             qPrintable(QString("frame %1,%2 %3x%4")
                            .arg(w.frameGeometry().x())
                            .arg(w.frameGeometry().y())
                            .arg(w.frameGeometry().width())
                            .arg(w.frameGeometry().height())));
    const QSize okno = w.size();
    const QRect vnitrek = w.geometry();

    QTest::keyClick(w.windowHandle(), Qt::Key_F11);
    QVERIFY(w.CelaObrazovka());
    QVERIFY(w.CelaObrazovkaAkce()->isChecked());
    const QRect obrazovka = w.screen()->geometry();
    QTRY_COMPARE_WITH_TIMEOUT(w.geometry(), obrazovka, 20000);
    QVERIFY(KlidSpravce(w));
    QTRY_COMPARE_WITH_TIMEOUT(
        w.DeskaOkna().size(),
        QSize(obrazovka.width(), obrazovka.height() - w.menuBar()->height() - 19), 20000);

    // The largest whole factor below the menu bar and above the status line.
    const int zoom = w.DeskaOkna().Zoom();
    const int volno = w.DeskaOkna().height();
    QCOMPARE(zoom, std::min(obrazovka.width() / 620, volno / 380));
    QCOMPARE(zoom, qEnvironmentVariableIntValue("KOLVAR_OCEKAVANY_ZOOM"));
    qInfo("%dx%d: %d pixels under the menu bar, the board at x%d", obrazovka.width(),
          obrazovka.height(), volno, zoom);
    QCOMPARE(w.Velikost(), okenni); // the windowed choice stays
    const QPoint posun = w.DeskaOkna().Posun();
    QCOMPARE(posun, QPoint((obrazovka.width() - 620 * zoom) / 2, (volno - 380 * zoom) / 2));
    QCOMPARE(w.Panel(0)->geometry(), QRect(posun.x(), 0, 250 * zoom, 19));
    QCOMPARE(w.Panel(3)->geometry(), QRect(posun.x() + 450 * zoom, 0, 100 * zoom, 19));

    // What the X server shows: crisp tiles where the board lies, black around it; also a cell
    // changed in full screen, repainted on its own. Read once it is there.
    mapa.Nastav(30, 30, 9);
    const QPoint roh = w.DeskaOkna().mapTo(&w, posun);
    QImage obraz;
    QTRY_VERIFY_WITH_TIMEOUT(
        (obraz = w.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32),
         OverDlazdici(obraz, roh, zoom, 30, 30, 9).isEmpty() &&
             OverDlazdici(obraz, roh, zoom, 0, 0, 0).isEmpty()),
        20000);
    QCOMPARE(obraz.size(), obrazovka.size());
    if (const QByteArray snimek = qgetenv("KOLVAR_SNIMEK"); !snimek.isEmpty()) obraz.save(snimek);
    for (int i = 0; i < 121; ++i) {
        const QString chyba = OverDlazdici(obraz, roh, zoom, i % SIRKA, i / SIRKA, i);
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }
    for (auto [x, y] : {std::pair{SIRKA - 1, VYSKA - 1}, std::pair{30, 30}}) {
        const QString chyba = OverDlazdici(obraz, roh, zoom, x, y, 9);
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
    }
    const QRect deska(roh, QSize(620, 380) * zoom);
    for (QPoint okraj : {deska.topLeft() - QPoint(1, 0), deska.bottomRight() + QPoint(1, 0),
                         deska.bottomLeft() + QPoint(0, 1), deska.topRight() - QPoint(0, 1)})
        if (w.DeskaOkna().geometry().contains(okraj)) QCOMPARE(obraz.pixel(okraj) & 0xFFFFFF, 0u);

    // The editor's mouse at this factor and offset: the last pixel of cell (20, 10), the first
    // of cell (40, 30).
    w.Akce(Polozka::menuEditovat)->trigger();
    w.Akce(Polozka::menuCervena)->trigger();
    const QPoint konec = posun + QPoint(zoom * 210 - 1, zoom * 110 - 1);
    const QPoint zacatek = posun + QPoint(zoom * 400, zoom * 300);
    QTest::mouseClick(&w.DeskaOkna(), Qt::LeftButton, {}, konec);
    QTest::mouseClick(&w.DeskaOkna(), Qt::LeftButton, {}, zacatek);
    QCOMPARE(int(mapa.Data(20, 10)), 4);
    QCOMPARE(int(mapa.Data(40, 30)), 4);
    QCOMPARE(int(mapa.Data(21, 11)) + int(mapa.Data(39, 29)), 0);
    w.Akce(Polozka::menuEditovat)->trigger();

    // Esc is still the game's: the screen stays full.
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    QVERIFY(w.CelaObrazovka());

    // Back to the window of the size chosen before.
    QTest::keyClick(w.windowHandle(), Qt::Key_F11);
    QVERIFY(!w.CelaObrazovka());
    QTRY_COMPARE_WITH_TIMEOUT(w.size(), okno, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isFullScreen(), 20000);
    // Where it stood: its inside, placed by the program (the frame's extents are the window
    // manager's and come later). A frame that stood a border's width off the screen, as the
    // window manager can leave it after a size change, is pulled back onto it; the window manager
    // may also shift it by a border's width as it frames it again.
    const QRect plocha = w.screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(
        w.geometry() == vnitrek ||
            (w.geometry().size() == vnitrek.size() &&
             (w.geometry().topLeft() - vnitrek.topLeft()).manhattanLength() <= 8 &&
             plocha.contains(w.frameGeometry())),
        qPrintable(QString("inside %1,%2 where it stood %3,%4")
                       .arg(w.geometry().x())
                       .arg(w.geometry().y())
                       .arg(vnitrek.x())
                       .arg(vnitrek.y())),
        20000);
    QCOMPARE(w.DeskaOkna().Zoom(), okenni);
    QCOMPARE(w.DeskaOkna().Posun(), QPoint());
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.Panel(0)->geometry(), QRect(0, 0, 250 * okenni, 19));

    // A size chosen in full screen ends it, at that size. The window manager finishes taking
    // the window back first: asked again within milliseconds, openbox at times leaves it small,
    // or where it stood.
    QVERIFY(KlidSpravce(w));
    w.CelaObrazovkaAkce()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w.geometry(), obrazovka, 20000);
    QVERIFY(KlidSpravce(w));
    QTest::keyClick(w.windowHandle(), Qt::Key_1, Qt::ControlModifier);
    QVERIFY(!w.CelaObrazovka());
    QVERIFY(!w.CelaObrazovkaAkce()->isChecked());
    QTRY_COMPARE_WITH_TIMEOUT(w.DeskaOkna().size(), QSize(620, 380), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(w.width(), 620, 20000);
}

void CelaObrazovkaTest::rememberedForTheNextStart()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 20000));
    // Shortcuts reach only the active window, which the window manager makes it in its time.
    QVERIFY(AktivniOkno(w));
    w.CelaObrazovkaAkce()->trigger();
    QCOMPARE(QSettings(t.nastaveni, QSettings::IniFormat).value("CelaObrazovka").toString(),
             QString("true"));
    t.okno.reset();

    TestovaciOkno znovu;
    znovu.nastaveni = t.nastaveni;
    MainWindow& w2 = znovu.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w2, 20000));
    QVERIFY(AktivniOkno(w2));
    QVERIFY(w2.CelaObrazovka());
    QTRY_COMPARE_WITH_TIMEOUT(w2.geometry(), w2.screen()->geometry(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(w2.DeskaOkna().Zoom() >= 1, 20000);
    w2.CelaObrazovkaAkce()->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(w2.DeskaOkna().size(), QSize(620, 380), 20000);
    QCOMPARE(QSettings(t.nastaveni, QSettings::IniFormat).value("CelaObrazovka").toString(),
             QString("false"));
}

void CelaObrazovkaTest::aSizeAfterFullScreenKeepsTheWindowOnScreen()
{
    // The small window in the screen's lower right corner, then the full screen, then the
    // largest size the screen offers: the window comes back larger than where it stood had room
    // for, and must still be seen whole, frame, menu bar and status line included.
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 20000));
    w.setTimer(Casovac::DemoTimer, false);
    const QRect plocha = w.screen()->availableGeometry();
    // Shortcuts reach only the active window, which the window manager makes it in its time.
    QVERIFY(AktivniOkno(w));
    QVERIFY(KlidSpravce(w));
    // Qt reads the window manager's frame as the window moves; one framed while nothing moved
    // stays unknown to it until the next move, which a pixel's nudge makes.
    for (int i = 0; i < 4 && w.frameGeometry().size() == w.size(); ++i) {
        w.move(w.pos() + QPoint(i % 2 ? -1 : 1, 0));
        QVERIFY(KlidSpravce(w));
    }
    QVERIFY2(w.frameGeometry().size() != w.size(), "the window manager framed no window");
    const QRect ramecek = w.frameGeometry();
    w.move(w.pos() + plocha.bottomRight() - ramecek.bottomRight());
    QTRY_COMPARE_WITH_TIMEOUT(w.frameGeometry().bottomRight(), plocha.bottomRight(), 20000);
    QVERIFY(KlidSpravce(w));

    QTest::keyClick(w.windowHandle(), Qt::Key_F11);
    QTRY_COMPARE_WITH_TIMEOUT(w.geometry(), w.screen()->geometry(), 20000);
    QVERIFY(KlidSpravce(w));
    int nejvetsi = 1;
    for (int zoom = 3; zoom >= 1; --zoom)
        if (w.VelikostAkce(zoom)->isEnabled()) {
            nejvetsi = zoom;
            break;
        }
    QTest::keyClick(w.windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + nejvetsi),
                    Qt::ControlModifier);
    QVERIFY(!w.CelaObrazovka());
    QTRY_COMPARE_WITH_TIMEOUT(w.DeskaOkna().size(), QSize(620, 380) * nejvetsi, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isFullScreen(), 20000);
    QVERIFY(KlidSpravce(w));
    QTRY_VERIFY2_WITH_TIMEOUT(plocha.contains(w.frameGeometry()),
                              qPrintable(QString("x%1: frame %2,%3 %4x%5 on %6x%7")
                                             .arg(nejvetsi)
                                             .arg(w.frameGeometry().x())
                                             .arg(w.frameGeometry().y())
                                             .arg(w.frameGeometry().width())
                                             .arg(w.frameGeometry().height())
                                             .arg(plocha.width())
                                             .arg(plocha.height())),
                              20000);
}

QTEST_MAIN(CelaObrazovkaTest)
#include "CelaObrazovkaTest.moc"
