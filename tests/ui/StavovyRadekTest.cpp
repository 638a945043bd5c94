// The status line at play's pace: a new score repaints its own panel and nothing else, and a
// panel's shown text follows its text and room whatever was measured before.
#include "TestovaciOkno.h"

#include "ui/window/PanelStavu.h"
#include "ui/window/StavovyRadek.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTest>

#include <array>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// Counts the paint events of the widgets it watches.
class Malovani : public QObject {
public:
    // pocet[i] counts the paints of sledovane[i]. Both arrays are cleared with = {} between steps.
    std::array<int, 5> pocet{};
    std::array<QObject*, 5> sledovane{};

protected:
    // Returning false lets each paint go on: the filter only counts and never blocks.
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (std::size_t i = 0; i < sledovane.size(); ++i)
                if (sledovane[i] == objekt) ++pocet[i];
        return false;
    }
};

// Every event already posted carried out, and what they post in turn: a repaint asked for is done.
void Dobehni()
{
    // Three rounds also carry out events posted while earlier ones were being handled. A chain
    // longer than three would still be left waiting.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class StavovyRadekTest : public QObject {
    Q_OBJECT
private slots:
    void aNewScoreRepaintsOnlyItsPanel();
    void theShownTextFollowsTextAndRoom_data();
    void theShownTextFollowsTextAndRoom();
};

// Each new score must repaint panel 3 alone. The other three panels and the note must receive no
// paint at all.
void StavovyRadekTest::aNewScoreRepaintsOnlyItsPanel()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The demo timer is switched off before any counting starts.
    w.setTimer(Casovac::DemoTimer, false);
    Malovani malovani;
    // Slots 0 to 3 are the four panels, so slot 3 is the score panel. Slot 4 is the note.
    for (int n = 0; n < 4; ++n) malovani.sledovane[n] = w.Panel(n);
    malovani.sledovane[4] = w.Poznamka();
    for (QObject* o : malovani.sledovane) o->installEventFilter(&malovani);
    // The window's first paint over before counting.
    w.setPanelText(3, "BODŮ:  1");
    QTRY_VERIFY(malovani.pocet[3] > 0);
    Dobehni();
    // The counts are cleared only after the first paint has settled, so paints left over from
    // opening the window are not counted.
    malovani.pocet = {};

    // The scores run from 2 to 12, so the text grows from one digit to two at 10.
    for (int body = 2; body <= 12; ++body) {
        w.setPanelText(3, "BODŮ:  " + std::to_string(body));
        QTRY_VERIFY(malovani.pocet[3] > 0);
        Dobehni();
        QCOMPARE(malovani.pocet[0] + malovani.pocet[1] + malovani.pocet[2] + malovani.pocet[4], 0);
        QCOMPARE(w.Panel(3)->text(), QString::fromStdString("BODŮ:  " + std::to_string(body)));
        malovani.pocet = {};
    }
}

// Each row gives a first text and width, then a second text and width applied one after the other
// to the same panel. This mixes text that fitted and text that was cut with panels that get
// narrower or wider.
void StavovyRadekTest::theShownTextFollowsTextAndRoom_data()
{
    QTest::addColumn<QString>("prvni");
    QTest::addColumn<int>("sirkaPrvni");
    QTest::addColumn<QString>("druhy");
    QTest::addColumn<int>("sirkaDruhy");

    QTest::newRow("fitted, other digits") << "BODŮ:  10" << 100 << "BODŮ:  99" << 100;
    QTest::newRow("fitted, more digits no longer fit") << "BODŮ:  9" << 60 << "BODŮ:  99999" << 60;
    QTest::newRow("cut, other digits") << "BODŮ:  12345" << 40 << "BODŮ:  67890" << 40;
    QTest::newRow("fitted, narrower panel") << "BODŮ:  10" << 100 << "BODŮ:  11" << 30;
    QTest::newRow("cut, wider panel") << "BODŮ:  10" << 30 << "BODŮ:  11" << 100;
    QTest::newRow("same text") << "HADŮ:  2/3" << 100 << "HADŮ:  2/3" << 100;
    QTest::newRow("letters changed") << "ŽIVOTŮ:  5" << 60 << "ŽIVOTŮ:  W" << 60;
}

void StavovyRadekTest::theShownTextFollowsTextAndRoom()
{
    QFETCH(QString, prvni);
    QFETCH(int, sirkaPrvni);
    QFETCH(QString, druhy);
    QFETCH(int, sirkaDruhy);

    QWidget okno;
    auto* panel = new PanelStavu(prvni, &okno);
    // Only the width changes between rows. The height stays at 19.
    panel->setFixedSize(sirkaPrvni, 19);
    // The expected text is measured again on every call from the panel's current text and the
    // current width of MistoTextu. It therefore follows both changes, whatever was measured before
    // them.
    const auto ocekavany = [panel] {
        return panel->fontMetrics().elidedText(panel->text(), Qt::ElideRight,
                                               panel->MistoTextu().width());
    };
    QCOMPARE(panel->ZobrazenyText(), ocekavany());
    panel->setText(druhy);
    panel->setFixedSize(sirkaDruhy, 19);
    QCOMPARE(panel->ZobrazenyText(), ocekavany());
    // Zkraceny must be true exactly when eliding changed the second text.
    QCOMPARE(panel->Zkraceny(), ocekavany() != druhy);
}

QTEST_MAIN(StavovyRadekTest)
#include "StavovyRadekTest.moc"
