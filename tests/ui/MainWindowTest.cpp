// The main window as a player meets it: menus, status line, size, timers and the painted board.
#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "ui/window/Deska.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// One menu entry flattened for comparison; the leading spaces in the text record its depth, so one
// flat list captures the whole tree's shape.
struct Radek {
    QString text; // "-" for a separator, "  " prefix per submenu level
    QString zkratka;
    bool povoleno;
    bool zaskrtnuto;
};

// Walks the menu depth-first, adding each action before the entries of its submenu, so the list
// follows the order in which the items appear on screen. Separators become "-" with no shortcut,
// enabled and unchecked, which matches how the expected tables write them.
void Projdi(QMenu* menu, const QString& odsazeni, QList<Radek>& radky)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            radky.append({odsazeni + "-", "", true, false});
            continue;
        }
        radky.append(
            {odsazeni + a->text(), a->shortcut().toString(), a->isEnabled(), a->isChecked()});
        // Each level of nesting adds two more spaces to the prefix, e.g. "  Hrá&či" is followed by
        // "    &1".
        if (a->menu()) Projdi(a->menu(), odsazeni + "  ", radky);
    }
}

} // namespace

// Each slot builds its own window through TestovaciOkno, so no menu, timer or size state carries
// from one slot to the next.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void captionSizeAndFlags();
    void menuTreeAtStartUp();
    void defaultItemsAndRadioGroups();
    void statusLineAtStartUp();
    void timersAtStartUp();
    void boardShowsTheTilesOfEveryCell();
    void boxesShowTitleIconAndText();
    void popupClosedUntilEditing();
};

// With a 620 x 380 board and a 19-pixel status line, the window less its menu bar is 380 + 19 =
// 399 high. An equal minimum and maximum size leaves the player no way to resize it, and no
// maximize button is offered.
void MainWindowTest::captionSizeAndFlags()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QString("KOLVAR pro Linux"));
    QCOMPARE(QApplication::applicationName(), QString("KOLVAR pro Linux"));
    QCOMPARE(w.DeskaOkna().size(), QSize(620, 380));
    QCOMPARE(w.statusBar()->height(), 19);
    QCOMPARE(w.height() - w.menuBar()->height(), 399);
    QCOMPARE(w.width(), 620);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
}

void MainWindowTest::menuTreeAtStartUp()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    QList<Radek> radky;
    // Top-level titles are recorded with no shortcut and unchecked, and their contents start at a
    // two-space indent.
    for (QAction* a : w.menuBar()->actions()) {
        radky.append({a->text(), "", a->isEnabled(), false});
        Projdi(a->menu(), "  ", radky);
    }
    const QList<Radek> ocekavane{
        {"&Hra", "", true, false},
        {"  &Nová", "F2", true, false},
        {"  Z&rušit", "Esc", false, false},
        {"  P&auza", "P", false, false},
        {"  Načíst první...", "", true, false},
        {"  Hrá&či", "", true, false},
        {"    &1", "", true, true},
        {"    &2", "", true, false},
        {"    &3", "", false, false}, // no controller attached: the keyboard serves two
        {"    &4", "", false, false},
        {"    -", "", true, false},
        {"    &Ovládání...", "", true, false},
        {"  -", "", true, false},
        {"  Hra po &síti...", "", true, false},
        {"  Př&ehrát záznam...", "", true, false},
        // Nothing recorded yet; the speeds only during a replay.
        {"  &Uložit záznam...", "", false, false},
        {"  Ry&chlost přehrávání", "", true, false},
        {"    ×&1", "", false, true},
        {"    ×&2", "", false, false},
        {"    ×&4", "", false, false},
        {"  -", "", true, false},
        {"  &Hudba", "", true, true},
        {"  &Zvuky", "", true, true},
        {"  &Velikost", "", true, false},
        {"    ×&1", "Ctrl+1", true, true},
        {"    ×&2", "Ctrl+2", false, false}, // the test screen is 800 x 600
        {"    ×&3", "Ctrl+3", false, false},
        {"    &Celá obrazovka", "F11", true, false},
        {"  &Jazyk", "", true, false},
        {"    &Podle systému", "", true, true},
        {"    &Čeština", "", true, false},
        {"    Sl&ovenčina", "", true, false},
        {"    &English", "", true, false},
        {"    &Deutsch", "", true, false},
        {"  -", "", true, false},
        {"  Nejle&pší hráči...", "", true, false},
        {"  -", "", true, false},
        {"  &Konec", "Alt+X", true, false},
        {"&Editor", "", true, false},
        {"  &Editovat", "", true, false},
        {"  &Uložit...", "", false, false},
        {"  &Načíst...", "", false, false},
        {"  Následující m&apa...", "", false, false},
        {"  -", "", true, false},
        {"  &Smazat", "", false, false},
        {"  -", "", true, false},
        {"  Š&tětec", "", false, false},
        {"    &Malý", "", true, true},
        {"    &Střední", "", true, false},
        {"    &Velký", "", true, false},
        {"  &Barva", "", false, false},
        {"    Černá (&mazat)", "", true, false},
        {"    -", "", true, false},
        {"    &Tmavě modrá", "", true, true},
        {"    &Zelená", "", true, false},
        {"    &Světle modrá", "", true, false},
        {"    Čer&vená", "", true, false},
        {"    &Fialová", "", true, false},
        {"    &Hnědá", "", true, false},
        {"    Še&dá", "", true, false},
        {"Nápo&věda", "", true, false},
        {"  P&ravidla hry...", "F1", true, false},
        {"  -", "", true, false},
        {"  &O hře KOLVAR...", "", true, false},
    };
    // Comparing the counts first keeps the loop's index inside both lists. The per-row checks then
    // print the item's text, so a mismatch names the menu item at fault.
    QCOMPARE(radky.size(), ocekavane.size());
    for (int i = 0; i < radky.size(); ++i) {
        QCOMPARE(radky[i].text, ocekavane[i].text);
        QCOMPARE(radky[i].zkratka, ocekavane[i].zkratka);
        QVERIFY2(radky[i].povoleno == ocekavane[i].povoleno, qPrintable(radky[i].text));
        QVERIFY2(radky[i].zaskrtnuto == ocekavane[i].zaskrtnuto, qPrintable(radky[i].text));
    }

    // The popup is walked with no prefix, and checked items get " *" appended, so a single
    // string-list comparison checks both its entries and which colour is selected. It must match
    // the editor's Barva submenu, with dark blue marked.
    QList<Radek> popup;
    Projdi(w.PopupMenu(), "", popup);
    QStringList texty;
    for (const auto& r : popup) texty << r.text + (r.zaskrtnuto ? " *" : "");
    QCOMPARE(texty, QStringList({"Černá (&mazat)", "-", "&Tmavě modrá *", "&Zelená",
                                 "&Světle modrá", "Čer&vená", "&Fialová", "&Hnědá", "Še&dá"}));
}

void MainWindowTest::defaultItemsAndRadioGroups()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    // The default action is the bold item of each menu: Nová for Hra and Editovat for Editor.
    QCOMPARE(w.Akce(Polozka::menuHra)->menu()->defaultAction(), w.Akce(Polozka::menuNova));
    QCOMPARE(w.Akce(Polozka::menuEditor)->menu()->defaultAction(), w.Akce(Polozka::menuEditovat));
    // Each pair names a first and a last item. Every Polozka between them, both ends included,
    // must share the exclusive group of the first one, which relies on the enum values of each
    // range being consecutive.
    for (auto [prvni, posledni] : {std::pair{Polozka::menuMaly, Polozka::menuVelky},
                                   std::pair{Polozka::menuCerna, Polozka::menuSeda},
                                   std::pair{Polozka::pmenuCerna, Polozka::pmenuSeda}}) {
        QActionGroup* skupina = w.Akce(prvni)->actionGroup();
        QVERIFY(skupina && skupina->isExclusive());
        for (int i = static_cast<int>(prvni); i <= static_cast<int>(posledni); ++i)
            QCOMPARE(w.Akce(static_cast<Polozka>(i))->actionGroup(), skupina);
    }
    // The music switch keeps the mark the game gives it: one click, one change.
    w.Akce(Polozka::menuHudba)->trigger();
    QVERIFY(!w.Akce(Polozka::menuHudba)->isChecked());
    w.Akce(Polozka::menuHudba)->trigger();
    QVERIFY(w.Akce(Polozka::menuHudba)->isChecked());
}

void MainWindowTest::statusLineAtStartUp()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Four panels sit side by side, each 19 pixels high like the status line.
    const QStringList texty{"ÚROVEŇ - MAPA:", "ŽIVOTŮ:", "HADŮ:", "BODY:"};
    const int sirky[] = {250, 100, 100, 100};
    // x is advanced by the current width before n is incremented, so panel n starts at the sum of
    // the widths before it: 0, 250, 350 and 450.
    for (int n = 0, x = 0; n < 4; x += sirky[n], ++n) {
        QCOMPARE(w.Panel(n)->text(), texty[n]);
        QCOMPARE(w.Panel(n)->geometry(), QRect(x, 0, sirky[n], 19));
    }
    QCOMPARE(w.Poznamka()->text(), QString());
    // A size too large for the screen cannot be chosen, neither by its key.
    QTest::keyClick(w.windowHandle(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(w.Velikost(), 1);
    QCOMPARE(w.DeskaOkna().size(), QSize(620, 380));
    // The note comes after the panels, whose widths add up to 250 + 100 + 100 + 100 = 550.
    QVERIFY(w.Poznamka()->geometry().left() >= 550);
    QVERIFY(!w.statusBar()->isSizeGripEnabled());
    // Mouse events pass through the status line rather than being taken by it.
    QVERIFY(w.statusBar()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(w.statusBar()->isEnabled()); // readable text, not greyed
}

void MainWindowTest::timersAtStartUp()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    // At startup the game timer is set to 80 ms but stopped, while the demo timer runs every 50
    // ms.
    QCOMPARE(w.Timer(Casovac::GameTimer)->interval(), 80);
    QVERIFY(!w.Timer(Casovac::GameTimer)->isActive());
    QCOMPARE(w.Timer(Casovac::DemoTimer)->interval(), 50);
    QVERIFY(w.Timer(Casovac::DemoTimer)->isActive());
}

void MainWindowTest::boardShowsTheTilesOfEveryCell()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The demo timer is stopped so that the demo cannot rewrite the cells set below before the
    // board is grabbed.
    w.setTimer(Casovac::DemoTimer, false);
    TMapa& mapa = *w.Hra().Mapa;
    // Every tile once, in reading order, then the rest empty.
    for (int i = 0; i < POCET_BUNEK; ++i)
        mapa.Nastav(i % SIRKA, i / SIRKA, static_cast<std::uint8_t>(i < 121 ? i : 0));
    const QImage obraz = w.DeskaOkna().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(obraz.size(), QSize(620, 380));
    // Each cell is painted as a 10 x 10 block whose top-left corner is at (10x, 10y). Alpha is
    // masked off with 0xFFFFFF before each pixel is compared with the tile's own Pixel.
    for (int i = 0; i < POCET_BUNEK; ++i) {
        const int x = i % SIRKA, y = i / SIRKA;
        const Dlazdice& d = Obrazky()[mapa.Data(x, y)];
        for (int py = 0; py < 10; ++py)
            for (int px = 0; px < 10; ++px)
                if ((obraz.pixel(10 * x + px, 10 * y + py) & 0xFFFFFF) != d.Pixel(px, py))
                    QFAIL(qPrintable(
                        QString("cell %1,%2 pixel %3,%4").arg(x).arg(y).arg(px).arg(py)));
    }
}

namespace {

// Holds what a message box showed: its title, text, icon, number of buttons, whether its first
// button has an icon, and its width.
struct Box {
    QString titulek, text;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    int tlacitek = 0;
    bool ikonaTlacitka = false;
    int sirka = 0;
};

// What the box that the call opens shows; it is closed at once.
Box Zachyt(const std::function<void()>& ukaz)
{
    // The zero-delay timer fires only once an event loop runs, which here is the modal box's own
    // loop started by ukaz(). So it finds the box as the active modal widget, records it into b
    // (captured by reference) and accepts it, which lets ukaz() return.
    Box b;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        b = {box->windowTitle(),
             box->text(),
             box->icon(),
             int(box->buttons().size()),
             !box->buttons().value(0)->icon().isNull(),
             box->width()};
        box->accept();
    });
    ukaz();
    return b;
}

} // namespace

void MainWindowTest::boxesShowTitleIconAndText()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    // An error box reads "Chyba" with the critical icon and has four lines: the first ends with
    // the code and a full stop, the third is empty, and the fourth is the message.
    const Box chyba = Zachyt([&] { w.Hra().ErrorMsg(1008, "Out of memory"); });
    QCOMPARE(chyba.titulek, QString("Chyba"));
    QCOMPARE(chyba.ikona, QMessageBox::Critical);
    const QStringList radky = chyba.text.split('\n');
    QCOMPARE(radky.size(), 4);
    QVERIFY(radky[0].endsWith("1008."));
    QCOMPARE(radky[2], QString());
    QCOMPARE(radky[3], QString("Out of memory"));

    const Box zprava = Zachyt([&] { w.showMessage("Připrav se na další úroveň !"); });
    // A box the toolkit makes by itself, as file dialogs do, is widened as well.
    const Box cizi = Zachyt([&] { QMessageBox::warning(&w, "Uložit mapu jako soubor", "?"); });
    QCOMPARE(zprava.titulek, QString("KOLVAR pro Linux"));
    QCOMPARE(zprava.text, QString("Připrav se na další úroveň !"));
    QCOMPARE(zprava.ikona, QMessageBox::NoIcon);

    // Wide enough for the whole caption in the title bar's bold font and the frame's buttons.
    QFont titulkovy = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titulkovy.setBold(true);
    for (const Box& b : {chyba, zprava, cizi}) {
        // The required width is the caption's advance in the bold title font plus 100 pixels; a
        // caption 200 pixels wide, for example, needs a box at least 300 wide.
        const int potreba = QFontMetrics(titulkovy).horizontalAdvance(b.titulek) + 100;
        QVERIFY2(b.sirka >= potreba, qPrintable(QString("%1 < %2").arg(b.sirka).arg(potreba)));
    }
    // Only the game's own boxes are checked for a single button without an icon; the toolkit's
    // warning box is left out.
    for (const Box& b : {chyba, zprava}) {
        QCOMPARE(b.tlacitek, 1);
        QVERIFY(!b.ikonaTlacitka);
    }
}

void MainWindowTest::popupClosedUntilEditing()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bool otevreno = false;
    // After 100 ms, this checks whether the right click opened the popup. If it did, it closes the
    // popup so that a menu left open cannot hold up the test.
    QTimer::singleShot(100, [&] {
        if (w.PopupMenu()->isVisible()) {
            otevreno = true;
            w.PopupMenu()->close();
        }
    });
    // This right click on the board comes while no map is being edited.
    QTest::mouseClick(&w.DeskaOkna(), Qt::RightButton, {}, QPoint(100, 100));
    // Waiting 200 ms keeps the event loop running past the 100 ms check above.
    QTest::qWait(200);
    QVERIFY(!otevreno);
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
