// On a screen with twice the pixel density the board stays crisp: no blended tile pixels.
#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "ui/window/Deska.h"

#include <QApplication>
#include <QtTest>

using namespace kolvar;
using namespace kolvar::test;

class HiDpiTest : public QObject {
    Q_OBJECT
private slots:
    void everyTilePixelIsATwoByTwoBlock()
    {
        TestovaciOkno t;
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Stops the demo timer so the attract mode doesn't repaint the board between filling it
        // and grabbing it.
        w.setTimer(Casovac::DemoTimer, false);
        TMapa& mapa = *w.Hra().Mapa;
        // Gives each of the first 121 cells its own value i, so cell i must show tile i.
        for (int i = 0; i < 121; ++i)
            mapa.Nastav(i % SIRKA, i / SIRKA, static_cast<std::uint8_t>(i));
        const QImage obraz = w.DeskaOkna().grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab is in device pixels: twice a 620×380 board.
        QCOMPARE(obraz.size(), QSize(1240, 760));
        for (int i = 0; i < 121; ++i) {
            const int cx = i % SIRKA, cy = i / SIRKA;
            for (int py = 0; py < 10; ++py)
                for (int px = 0; px < 10; ++px) {
                    const QRgb ocekavana = Obrazky()[i].Pixel(px, py);
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            // Cell (cx, cy) pixel (px, py) covers device pixels 2·(10·cx+px)+dx;
                            // for cell 1, pixel 3,0 those are x 26 and 27, y 0 and 1. The mask
                            // drops alpha.
                            const QRgb p =
                                obraz.pixel(2 * (10 * cx + px) + dx, 2 * (10 * cy + py) + dy) &
                                0xFFFFFF;
                            if (p != ocekavana)
                                QFAIL(qPrintable(
                                    QString("tile %1 pixel %2,%3").arg(i).arg(px).arg(py)));
                        }
                }
        }
    }
};

int main(int argc, char** argv)
{
    // Qt reads QT_SCALE_FACTOR when the application starts, so it must be set before QApplication
    // is built; otherwise the board renders at scale 1.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiTest.moc"
