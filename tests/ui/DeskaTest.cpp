// One frame of the board: the tiles drawn since the last frame are repainted, each on its own,
// and nothing between them.
#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "ui/window/Deska.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QtTest>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// A paint device that only writes down where images are drawn, and from where.
class Zaznamnik : public QPaintDevice, public QPaintEngine {
public:
    explicit Zaznamnik(QSize velikost) : QPaintEngine(AllFeatures), velikost_(velikost) {}

    struct Kresba {
        QRect cil, zdroj;
    };
    QList<Kresba> kresby;

    QPaintEngine* paintEngine() const override { return const_cast<Zaznamnik*>(this); }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF& sr) override
    {
        kresby.append({r.toRect(), sr.toRect()});
    }
    void drawImage(const QRectF& r, const QImage&, const QRectF& sr,
                   Qt::ImageConversionFlags) override
    {
        kresby.append({r.toRect(), sr.toRect()});
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return velikost_.width();
        case PdmHeight: return velikost_.height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmWidthMM: return velikost_.width() * 254 / 960;
        case PdmHeightMM: return velikost_.height() * 254 / 960;
        default: return 96; // the dots per inch
        }
    }

private:
    QSize velikost_;
};

// The region of every paint event the board receives.
class Sledovac : public QObject {
public:
    QList<QRegion> oblasti;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) oblasti.append(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

} // namespace

class DeskaTest : public QObject {
    Q_OBJECT
private slots:
    void aFrameRepaintsTheChangedTilesOnly_data();
    void aFrameRepaintsTheChangedTilesOnly();
};

void DeskaTest::aFrameRepaintsTheChangedTilesOnly_data()
{
    QTest::addColumn<QList<QPoint>>("bunky");
    QTest::addColumn<int>("obdelniku"); // tiles that touch are joined into rectangles
    QTest::newRow("opposite corners") << QList<QPoint>{{0, 0}, {61, 37}} << 2;
    QTest::newRow("far apart, diagonal") << QList<QPoint>{{3, 30}, {55, 4}} << 2;
    QTest::newRow("three in a row") << QList<QPoint>{{10, 10}, {11, 10}, {12, 10}} << 1;
    QTest::newRow("an L of three, a fourth alone")
        << QList<QPoint>{{20, 20}, {21, 20}, {20, 21}, {50, 2}} << 3;
    QTest::newRow("a column of two, drawn bottom first") << QList<QPoint>{{5, 6}, {5, 5}} << 1;
    QTest::newRow("a square of four") << QList<QPoint>{{30, 8}, {31, 9}, {31, 8}, {30, 9}} << 1;
    QTest::newRow("a T, its stem two long")
        << QList<QPoint>{{10, 5}, {11, 5}, {12, 5}, {11, 6}, {11, 7}} << 2;
    QTest::newRow("two columns, a gap between") << QList<QPoint>{{0, 0}, {0, 1}, {2, 0}, {2, 1}} << 2;
}

void DeskaTest::aFrameRepaintsTheChangedTilesOnly()
{
    QFETCH(QList<QPoint>, bunky);
    QFETCH(int, obdelniku);
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setTimer(Casovac::DemoTimer, false);
    Deska& deska = w.DeskaOkna();
    QCoreApplication::processEvents(); // the whole board, shown
    Sledovac sledovac;
    deska.installEventFilter(&sledovac);
    QRegion zmenene;
    for (const QPoint& b : bunky) {
        w.drawTile(9, 10 * b.x(), 10 * b.y());
        zmenene += QRect(10 * b.x(), 10 * b.y(), 10, 10);
    }
    QTRY_COMPARE(sledovac.oblasti.size(), 1);
    const QRegion oblast = sledovac.oblasti.front();
    QVERIFY((oblast ^ zmenene).isEmpty()); // the same pixels, however Qt splits them
    QCOMPARE(oblast.rectCount(), obdelniku);

    // The paint event with that region draws each changed tile once, from the tile set, and
    // no pixel more.
    Zaznamnik zaznam(deska.size());
    deska.render(&zaznam, QPoint(), oblast);
    QCOMPARE(zaznam.kresby.size(), bunky.size());
    QRegion nakresleno;
    int plocha = 0;
    for (const auto& k : zaznam.kresby) {
        QCOMPARE(k.zdroj, QRect(90, 0, 10, 10));
        nakresleno += k.cil;
        plocha += k.cil.width() * k.cil.height();
    }
    QVERIFY((nakresleno ^ zmenene).isEmpty());
    QCOMPARE(plocha, 100 * int(bunky.size()));

    // And the window shows the tile there.
    const QImage obraz = deska.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Dlazdice& d = Obrazky()[9];
    for (const QPoint& b : bunky)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(obraz.pixel(10 * b.x() + x, 10 * b.y() + y) & 0xFFFFFFu, d.Pixel(x, y));

    // The same tiles drawn again change nothing, and nothing is repainted.
    sledovac.oblasti.clear();
    for (const QPoint& b : bunky) w.drawTile(9, 10 * b.x(), 10 * b.y());
    QTest::qWait(50);
    QVERIFY(sledovac.oblasti.isEmpty());
}

QTEST_MAIN(DeskaTest)
#include "DeskaTest.moc"
