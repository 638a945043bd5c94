// Keys pressed in the main window reach the game's key queue as virtual-key codes.
#include "TestovaciOkno.h"

#include "snakes/TKlavesnice.h"
#include "ui/window/Deska.h"

#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <vector>

using namespace kolvar;
using namespace kolvar::test;

class KlavesyTest : public QObject {
    Q_OBJECT
private slots:
    void everyKeyDownIsQueuedAsAVirtualKey();
};

void KlavesyTest::everyKeyDownIsQueuedAsAVirtualKey()
{
    TestovaciOkno t;
    MainWindow& okno = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QWindow* w = okno.windowHandle();
    TKlavesnice& fronta = *okno.Hra().Klavesnice;

    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(int(fronta.Pocet), 0); // no game: the queue is off

    fronta.SetPovoleno(true);
    for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_A, Qt::Key_7,
                      Qt::Key_Space})
        QTest::keyClick(w, k);
    // Held down: the auto-repeats count as presses too.
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_Down, QString(), Qt::NoModifier);
    for (int i = 0; i < 2; ++i) {
        QKeyEvent opakovani(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&okno.DeskaOkna(), &opakovani);
    }
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_Down, QString(), Qt::NoModifier);
    // Shift is a key of its own; the letter keeps its code.
    QTest::keyClick(w, Qt::Key_A, Qt::ShiftModifier);

    std::vector<int> klavesy;
    while (int k = fronta.ReadKey()) klavesy.push_back(k);
    const std::vector<int> ocekavano{37, 38, 39, 40, 65, 55, 32, 40, 40, 40, 16, 65};
    QCOMPARE(klavesy, ocekavano);
}

QTEST_MAIN(KlavesyTest)
#include "KlavesyTest.moc"
