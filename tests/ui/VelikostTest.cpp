// The board at two and three times its size on a wide screen: crisp tile pixels, wider status
// panels, the window kept on the screen, and the editor's mouse hitting the right cells.
#define QTEST_QPA_MOUSE_HANDLING // events go the way the windowing system sends them

#include "OverDlazdici.h"
#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "ui/window/Deska.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace kolvar;
using namespace kolvar::test;

class VelikostTest : public QObject {
    Q_OBJECT
private slots:
    void largerSizesByKeyAndMenu();
    void editorPaintsTheCellUnderTheMouseAtEverySize();
};

void VelikostTest::largerSizesByKeyAndMenu()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.setTimer(Casovac::DemoTimer, false);
    TMapa& mapa = *w.Hra().Mapa;
    // Cell i gets tile i, laid row after row: i % SIRKA is its column and i / SIRKA its row; the
    // checks below pick cells 0, 8, 57 and 120 of these.
    for (int i = 0; i < 121; ++i) mapa.Nastav(i % SIRKA, i / SIRKA, static_cast<std::uint8_t>(i));
    const QSize okno1 = w.size();

    // Ending at 1 takes the window from three times back down, so the size compared after the loop
    // must be the starting one again.
    for (int zoom : {2, 3, 1}) {
        QVERIFY(w.VelikostAkce(zoom)->isEnabled());
        // Qt::Key_0 + zoom is the digit key of that size, so zoom 2 sends Ctrl+2.
        QTest::keyClick(w.windowHandle(), static_cast<Qt::Key>(Qt::Key_0 + zoom),
                        Qt::ControlModifier);
        QCOMPARE(w.Velikost(), zoom);
        QVERIFY(w.VelikostAkce(zoom)->isChecked());
        QCOMPARE(w.DeskaOkna().size(), QSize(620, 380) * zoom);
        QCOMPARE(w.minimumSize(), w.maximumSize()); // fixed size
        QCOMPARE(w.width(), 620 * zoom);
        // Only the board adds height: at zoom 3 the window is 2 × 380 = 760 pixels taller than at
        // size 1, while its width is the board's, 1860.
        QCOMPARE(w.height(), okno1.height() + 380 * (zoom - 1));
        // Panel 1 moves and widens with the board (at zoom 2 it starts at x 500 and is 200 wide)
        // but keeps its 19-pixel height.
        QCOMPARE(w.Panel(1)->geometry(), QRect(250 * zoom, 0, 100 * zoom, 19));
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));

        // A cell changed while zoomed is drawn as blocks, like the whole board.
        mapa.Nastav(30, 30, 9);
        const QImage obraz = w.DeskaOkna().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(obraz.size(), QSize(620, 380) * zoom);
        for (int i : {0, 8, 57, 120}) {
            const QString chyba = OverDlazdici(obraz, {}, zoom, i % SIRKA, i / SIRKA, i);
            QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
        }
        const QString chyba = OverDlazdici(obraz, {}, zoom, 30, 30, 9);
        QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
        mapa.Nastav(30, 30, 0);
    }
    QCOMPARE(w.size(), okno1);
}

void VelikostTest::editorPaintsTheCellUnderTheMouseAtEverySize()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Akce(Polozka::menuEditovat)->trigger();
    w.Akce(Polozka::menuCervena)->trigger();
    TMapa& mapa = *w.Hra().Mapa;
    for (int zoom : {1, 2, 3}) {
        w.VelikostAkce(zoom)->trigger();
        QCOMPARE(w.Velikost(), zoom);
        // The last pixel of cell (20, 10) and the first of cell (40, 30).
        const QPoint konec(zoom * 210 - 1, zoom * 110 - 1), zacatek(zoom * 400, zoom * 300);
        QTest::mouseClick(&w.DeskaOkna(), Qt::LeftButton, {}, konec);
        QTest::mouseClick(&w.DeskaOkna(), Qt::LeftButton, {}, zacatek);
        QCOMPARE(int(mapa.Data(20, 10)), 4);
        QCOMPARE(int(mapa.Data(40, 30)), 4);
        // The diagonal neighbours of both clicks stay empty, so neither click landed one cell off.
        QCOMPARE(int(mapa.Data(21, 11)) + int(mapa.Data(39, 29)), 0);
        const QImage obraz = w.DeskaOkna().grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (auto [x, y] : {std::pair{20, 10}, std::pair{40, 30}, std::pair{21, 11}}) {
            const QString chyba = OverDlazdici(obraz, {}, zoom, x, y, mapa.Data(x, y));
            QVERIFY2(chyba.isEmpty(), qPrintable(chyba));
        }
        w.Akce(Polozka::menuSmazat)->trigger();
    }
}

int main(int argc, char** argv)
{
    // A 2560 x 1440 screen, where every size fits.
    QTemporaryDir adresar;
    QFile konfigurace(adresar.filePath("obrazovka.json"));
    if (!konfigurace.open(QIODevice::WriteOnly)) return 1;
    konfigurace.write(R"({"screens": [{"name": "siroka", "x": 0, "y": 0, "width": 2560,
                          "height": 1440, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    konfigurace.close();
    // The offscreen platform reads its screen from this file, so the variable must be set before
    // QApplication exists; at dpr 1 the widest window, 1860 pixels, fits.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + konfigurace.fileName().toUtf8());
    QApplication app(argc, argv);
    VelikostTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "VelikostTest.moc"
