// The map editor in the real window: painting with real mouse events, the colour pop-up, the
// map file dialogs and the input dialog.
#define QTEST_QPA_MOUSE_HANDLING // events go the way the windowing system sends them

#include "TestovaciOkno.h"

#include "board/Obrazky.h"
#include "board/TMapa.h"
#include "editor/TEditor.h"
#include "ui/window/Deska.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace kolvar;

namespace {

// While it lives, runs `akce` once on the next modal dialog or pop-up menu as soon as it is open,
// from inside its nested event loop. It gives up after a few seconds, so a test never hangs.
class Hlidac {
public:
    // Polls every 10 ms, pop-ups before modal dialogs, so a menu opened above a modal dialog is
    // handled first. Destroying the object stops the timer, so it must be created before the
    // blocking call and outlive it.
    explicit Hlidac(std::function<void(QWidget*)> akce)
    {
        QObject::connect(&casovac_, &QTimer::timeout, &casovac_, [this, akce = std::move(akce)] {
            QWidget* okno = QApplication::activePopupWidget();
            if (!okno) okno = QApplication::activeModalWidget();
            if (okno && okno->isVisible()) {
                // The timer stops before akce runs, because akce can itself spin a nested loop; a
                // running timer would fire again and run akce a second time.
                casovac_.stop();
                akce(okno);
            } else if (--zbyva_ == 0) {
                casovac_.stop();
            }
        });
        casovac_.start(10);
    }

private:
    QTimer casovac_;
    int zbyva_ = 500;
};

// The names the file dialog lists at the moment, directories left out.
QStringList Vypis(QFileDialog* d)
{
    // Reads the list view inside Qt's own file dialog widget by its object name; if that child or
    // its model is missing, the list comes back empty.
    auto* seznam = d->findChild<QAbstractItemView*>("listView");
    QStringList jmena;
    if (!seznam || !seznam->model()) return jmena;
    // The root index is the folder the list is showing at the moment.
    const QModelIndex koren = seznam->rootIndex();
    for (int r = 0; r < seznam->model()->rowCount(koren); ++r) {
        const QString jmeno = seznam->model()->index(r, 0, koren).data().toString();
        // Folders are dropped by looking at the disk, so a folder named "mapy.map" that matches
        // *.map is not listed.
        if (!QFileInfo(d->directory().filePath(jmeno)).isDir()) jmena << jmeno;
    }
    // The sort is case-sensitive, so capitals come first: "Jina.Map", "UROVEN1.MAP", "moje.map".
    jmena.sort();
    return jmena;
}

void Prazdny(const QString& cesta)
{
    // Creates the file, or truncates it to zero length; the QFile closes it when it goes out of
    // scope.
    QFile f(cesta);
    f.open(QIODevice::WriteOnly);
}

} // namespace

// init builds a fresh window and program directory before every test and cleanup destroys them
// afterwards, so painting and files never carry over from one test to the next.
class EditorWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leftButtonPaintsCellsOnTheBoard();
    void aQuickDragPaintsEveryCellOnItsWay();
    void dragFromTheStatusLinePaintsUpFromTheBorder();
    void popupOnlyWhileEditingAndInStepWithTheMenu();
    void rightButtonEndsPainting();
    void openDialogListsMapsOfAnyCaseAndAllFiles();
    void saveDialogStartsInTheProgramDirectoryAndAddsTheExtension();
    void saveDialogAsksBeforeOverwritingAndNeedsAnExistingDirectory();
    void fileDialogsKeepNoStateInTheToolkitsFile();
    void mapDialogsOpenInThePlayersFolderAndReachTheData();
    void nextMapInputDialog();

private:
    Deska& Plocha() { return okno_->DeskaOkna(); }
    void Edituj();
    // Compares every cell of the grabbed board with the tile it should show.
    void OverDesku(const std::function<int(int, int)>& ocekavano);

    // Held by pointer so that init and cleanup can rebuild it for every test.
    std::unique_ptr<test::TestovaciOkno> testovaci_;
    QTemporaryDir* adresar_ = nullptr; // the program directory
    MainWindow* okno_ = nullptr;
};

void EditorWindowTest::init()
{
    testovaci_ = std::make_unique<test::TestovaciOkno>();
    // Points into testovaci_, so it is valid only until cleanup resets that object.
    adresar_ = &testovaci_->adresar;
    QVERIFY(adresar_->isValid());
    okno_ = &testovaci_->Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(okno_));
}

void EditorWindowTest::cleanup()
{
    // The window and the directory go first; the raw pointers are cleared afterwards because they
    // would dangle.
    testovaci_.reset();
    okno_ = nullptr;
    adresar_ = nullptr;
}

void EditorWindowTest::Edituj()
{
    okno_->Akce(Polozka::menuEditovat)->trigger();
    // The action must end up checked, and the demo timer must be stopped while editing.
    QVERIFY(okno_->Akce(Polozka::menuEditovat)->isChecked());
    QVERIFY(!okno_->Timer(Casovac::DemoTimer)->isActive());
}

void EditorWindowTest::OverDesku(const std::function<int(int, int)>& ocekavano)
{
    // The board must grab as 620 x 380; each cell is read at 10 x, 10 y.
    const QImage obraz = Plocha().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(obraz.size(), QSize(620, 380));
    QStringList spatne;
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y) {
            const Dlazdice& d = Obrazky()[ocekavano(x, y)];
            bool shoda = true;
            // A cell's pixel loop stops at its first mismatch.
            for (int py = 0; py < VELIKOST_DLAZDICE && shoda; ++py)
                for (int px = 0; px < VELIKOST_DLAZDICE && shoda; ++px)
                    shoda = (obraz.pixel(10 * x + px, 10 * y + py) & 0xFFFFFFu) == d.Pixel(px, py);
            if (!shoda) spatne << QString("(%1,%2)").arg(x).arg(y);
        }
    // At most the first 20 bad cells are listed in the message.
    QVERIFY2(spatne.isEmpty(), qPrintable("cells not as expected: " + spatne.mid(0, 20).join(' ')));
}

// The outer ring of cells; an untouched board shows tile 1 there and tile 0 inside.
static bool Okraj(int x, int y) { return x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1; }

void EditorWindowTest::leftButtonPaintsCellsOnTheBoard()
{
    Edituj();
    OverDesku([](int x, int y) { return Okraj(x, y) ? 1 : 0; });

    okno_->Akce(Polozka::menuCervena)->trigger();
    okno_->Akce(Polozka::menuStredni)->trigger();
    // The press at (105, 105) falls in cell (10, 10); the middle brush paints the cells around it,
    // hence rows 9 to 11 in the expectation.
    QTest::mousePress(&Plocha(), Qt::LeftButton, {}, {105, 105});
    QTest::mouseMove(&Plocha(), {205, 105});
    QTest::mouseMove(&Plocha(), {205, 255});
    QTest::mouseMove(&Plocha(), {-5, 255}); // outside the board, still held: column 0
    QTest::mouseRelease(&Plocha(), Qt::LeftButton, {}, {-5, 255});
    QTest::mouseMove(&Plocha(), {305, 105}); // released: no painting
    auto tah = [](int x, int y) {
        // The stroke from cell 10 to 20 along row 10, widened by one cell on every side: columns 9
        // to 21, rows 9 to 11.
        const bool prvni = x >= 9 && x <= 21 && y >= 9 && y <= 11;
        const bool druhy = x >= 19 && x <= 21 && y >= 9 && y <= 26;
        // The leg to column 0 ends on the border, and Okraj is tested first in the expectation, so
        // column 0 keeps tile 1.
        const bool treti = x >= 1 && x <= 21 && y >= 24 && y <= 26;
        return prvni || druhy || treti;
    };
    // Red shows as tile 4 on every painted cell.
    OverDesku([&](int x, int y) { return Okraj(x, y) ? 1 : tah(x, y) ? 4 : 0; });

    // The eraser, small brush, on one of the painted cells.
    okno_->Akce(Polozka::menuCerna)->trigger();
    okno_->Akce(Polozka::menuMaly)->trigger();
    // With the small brush only cell (10, 10) goes back to tile 0.
    QTest::mouseClick(&Plocha(), Qt::LeftButton, {}, {105, 105});
    OverDesku([&](int x, int y) {
        if (Okraj(x, y)) return 1;
        if (x == 10 && y == 10) return 0;
        return tah(x, y) ? 4 : 0;
    });
}

void EditorWindowTest::aQuickDragPaintsEveryCellOnItsWay()
{
    Edituj();
    QTest::mousePress(&Plocha(), Qt::LeftButton, {}, {55, 55});
    // The one move jumps from cell (5, 5) to cell (45, 5), yet all 41 cells between them must be
    // painted.
    QTest::mouseMove(&Plocha(), {455, 55}); // one report forty cells away
    QTest::mouseRelease(&Plocha(), Qt::LeftButton, {}, {455, 55});
    // The colour in effect after entering the editor paints tile 1, the same tile as the border.
    OverDesku([](int x, int y) { return Okraj(x, y) || (y == 5 && x >= 5 && x <= 45) ? 1 : 0; });
}

void EditorWindowTest::dragFromTheStatusLinePaintsUpFromTheBorder()
{
    Edituj();
    // The status line is part of the client area: a press there holds the button.
    const QPoint naRadku = Plocha().mapTo(okno_, QPoint(105, 390));
    QCOMPARE(okno_->childAt(naRadku), nullptr);
    QTest::mousePress(okno_, Qt::LeftButton, {}, naRadku);
    // The press alone paints nothing.
    OverDesku([](int x, int y) { return Okraj(x, y) ? 1 : 0; });
    QTest::mouseMove(okno_, Plocha().mapTo(okno_, QPoint(105, 305)));
    QTest::mouseRelease(okno_, Qt::LeftButton, {}, Plocha().mapTo(okno_, QPoint(105, 305)));
    // The stroke starts below the board: it paints from the border up to the release.
    OverDesku([](int x, int y) { return Okraj(x, y) || (x == 10 && y >= 30) ? 1 : 0; });
}

void EditorWindowTest::popupOnlyWhileEditingAndInStepWithTheMenu()
{
    // Whether a right click on the board opens anything.
    auto otevreSe = [this] {
        // The 100 ms wait gives the 10 ms watcher time to see a pop-up; false means nothing opened
        // in that time.
        bool otevreno = false;
        Hlidac hlidac([&](QWidget* w) {
            otevreno = true;
            w->close();
        });
        QTest::mouseClick(&Plocha(), Qt::RightButton, {}, {300, 200});
        QTest::qWait(100);
        return otevreno;
    };
    QVERIFY2(!otevreSe(), "no pop-up while not editing");

    Edituj();
    QWidget* popup = nullptr;
    Hlidac hlidac2([&](QWidget* w) {
        popup = w;
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) return w->close(), void();
        // Clicks the green item by its place in the pop-up, the way a player would.
        const QRect r = menu->actionGeometry(okno_->Akce(Polozka::pmenuZelena));
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
        if (menu->isVisible()) menu->close();
    });
    QTest::mouseClick(&Plocha(), Qt::RightButton, {}, {300, 200});
    QTRY_VERIFY(popup != nullptr);
    QCOMPARE(popup, okno_->PopupMenu());
    QTRY_VERIFY(!okno_->PopupMenu()->isVisible());
    // Green is colour 2; across all 8 colours only index 2 is checked, in the main menu and in the
    // pop-up alike.
    QCOMPARE(okno_->Hra().Editor->Barva, 2);
    for (int t = 0; t < 8; ++t) {
        QCOMPARE(okno_->Akce(BarvaVMenu(t))->isChecked(), t == 2);
        QCOMPARE(okno_->Akce(BarvaVPopupu(t))->isChecked(), t == 2);
    }
    // And back: a choice in the main menu moves the pop-up's mark.
    okno_->Akce(Polozka::menuSeda)->trigger();
    QVERIFY(okno_->Akce(Polozka::pmenuSeda)->isChecked());
    QVERIFY(!okno_->Akce(Polozka::pmenuZelena)->isChecked());

    // Leaving the editor switches the pop-up off again.
    okno_->Akce(Polozka::menuEditovat)->trigger();
    QVERIFY2(!otevreSe(), "no pop-up after editing");
}

void EditorWindowTest::rightButtonEndsPainting()
{
    Edituj();
    // Closes the pop-up that the right press opens.
    Hlidac hlidac4([](QWidget* w) { w->close(); }); // the pop-up that the right button opens
    QTest::mousePress(&Plocha(), Qt::LeftButton, {}, {105, 105});
    // The right press while the left button is held ends the stroke, so the later move paints
    // nothing and only cell (10, 10) changes.
    QTest::mousePress(&Plocha(), Qt::RightButton, {}, {105, 105});
    QTest::mouseRelease(&Plocha(), Qt::RightButton, {}, {105, 105});
    QTRY_VERIFY(!okno_->PopupMenu()->isVisible());
    QTest::mouseMove(&Plocha(), {205, 105});
    QTest::mouseRelease(&Plocha(), Qt::LeftButton, {}, {205, 105});
    OverDesku([](int x, int y) { return Okraj(x, y) || (x == 10 && y == 10) ? 1 : 0; });
}

void EditorWindowTest::openDialogListsMapsOfAnyCaseAndAllFiles()
{
    // Map names in mixed case next to files that are not maps, plus a folder whose name matches
    // *.map.
    for (const char* jmeno : {"UROVEN1.MAP", "moje.map", "Jina.Map", "poznamky.txt", "README"})
        Prazdny(adresar_->filePath(jmeno));
    QDir(adresar_->path()).mkdir("mapy.map");
    // Recorded so the test can check at the end that the dialog leaves the working directory as it
    // was.
    const QString pracovni = QDir::currentPath();

    QString titulek;
    QStringList filtry, mapy, vse;
    Hlidac hlidac5([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) return w->close(), void();
        titulek = d->windowTitle();
        filtry = d->nameFilters();
        // Points the dialog at the temporary program directory before its listing is read.
        d->setDirectory(adresar_->path());
        (void)QTest::qWaitFor([&] { return Vypis(d).size() >= 3; }, 3000);
        mapy = Vypis(d);
        auto* typ = d->findChild<QComboBox*>("fileTypeCombo");
        // One step down in the type box picks the second filter, "all files".
        if (typ) QTest::keyClick(typ, Qt::Key_Down);
        (void)QTest::qWaitFor([&] { return Vypis(d).size() >= 5; }, 3000);
        vse = Vypis(d);
        if (auto* radek = d->findChild<QLineEdit*>("fileNameEdit")) {
            // Typing a name and pressing Return accepts the dialog with that file.
            radek->setText("README");
            QTest::keyClick(radek, Qt::Key_Return);
        }
    });
    const auto cesta = okno_->openFileDialog("Otevřít");
    QCOMPARE(titulek, QString("Otevřít"));
    QCOMPARE(filtry, QStringList({"Soubor s mapou (*.map)", "Všechny soubory (*.*)"}));
    // *.map matches names of any case but leaves out the other files.
    QCOMPARE(mapy, QStringList({"Jina.Map", "UROVEN1.MAP", "moje.map"}));
    QCOMPARE(vse, QStringList({"Jina.Map", "README", "UROVEN1.MAP", "moje.map", "poznamky.txt"}));
    QVERIFY(cesta.has_value());
    QCOMPARE(QString::fromStdString(*cesta), adresar_->filePath("README"));
    QCOMPARE(QDir::currentPath(), pracovni);
}

// The dialogs, accepted or cancelled, leave nothing in the player's configuration folder.
void EditorWindowTest::fileDialogsKeepNoStateInTheToolkitsFile()
{
    const QString konfigurace = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!konfigurace.isEmpty());
    // Removes any earlier copy, so the final check sees only what these dialogs write.
    QFile::remove(konfigurace + "/QtProject.conf");
    Prazdny(adresar_->filePath("moje.map"));
    for (bool prijmout : {true, false}) {
        Hlidac hlidac([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) return w->close(), void();
            d->setDirectory(adresar_->path());
            // The cancel round.
            if (!prijmout) return d->reject();
            if (auto* radek = d->findChild<QLineEdit*>("fileNameEdit")) {
                radek->setText("moje.map");
                QTest::keyClick(radek, Qt::Key_Return);
            }
        });
        // The open dialog returns a path only in the round that accepts it.
        QCOMPARE(okno_->openFileDialog("Otevřít").has_value(), prijmout);
        Hlidac zrusit([](QWidget* w) {
            if (auto* d = qobject_cast<QFileDialog*>(w)) return d->reject();
            w->close();
        });
        // The save dialog is always cancelled; its start folder is passed as encoded bytes ending
        // in "/".
        QVERIFY(!okno_->saveFileDialog(QFile::encodeName(adresar_->path()).toStdString() + "/"));
    }
    QVERIFY(!QFile::exists(konfigurace + "/QtProject.conf"));
}

void EditorWindowTest::saveDialogStartsInTheProgramDirectoryAndAddsTheExtension()
{
    Prazdny(adresar_->filePath("UROVEN1.MAP"));
    const QString pracovni = QDir::currentPath();
    QString titulek, kde;
    QStringList filtry, mapy;
    Hlidac hlidac6([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) return w->close(), void();
        titulek = d->windowTitle();
        filtry = d->nameFilters();
        // The folder the dialog started in, compared with the program directory below.
        kde = d->directory().absolutePath();
        (void)QTest::qWaitFor([&] { return !Vypis(d).isEmpty(); }, 3000);
        mapy = Vypis(d);
        if (auto* radek = d->findChild<QLineEdit*>("fileNameEdit")) {
            radek->setText("NOVA");
            QTest::keyClick(radek, Qt::Key_Return);
        }
    });
    const auto cesta = okno_->saveFileDialog(okno_->Hra().Adresar);
    QCOMPARE(titulek, QString("Uložit"));
    QCOMPARE(filtry, QStringList({"Soubor s mapou (*.map)", "Všechny soubory (*.*)"}));
    QCOMPARE(kde, QDir(adresar_->path()).absolutePath());
    QCOMPARE(mapy, QStringList({"UROVEN1.MAP"}));
    QVERIFY(cesta.has_value());
    // A name without an extension gets ".map" added.
    QCOMPARE(QString::fromStdString(*cesta), adresar_->filePath("NOVA.map"));
    QCOMPARE(QDir::currentPath(), pracovni);

    // A name with an extension of its own keeps it; cancel gives nothing.
    Hlidac hlidac7([](QWidget* w) {
        if (auto* radek = w->findChild<QLineEdit*>("fileNameEdit")) {
            radek->setText("DALSI.MAP");
            QTest::keyClick(radek, Qt::Key_Return);
        }
    });
    const auto sPriponou = okno_->saveFileDialog(okno_->Hra().Adresar);
    QVERIFY(sPriponou.has_value());
    // A name with its own extension is left as typed: "DALSI.MAP" gains nothing.
    QCOMPARE(QString::fromStdString(*sPriponou), adresar_->filePath("DALSI.MAP"));
    Hlidac hlidac8([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    // Rejecting the dialog gives no path.
    QVERIFY(!okno_->saveFileDialog(okno_->Hra().Adresar).has_value());
}

void EditorWindowTest::saveDialogAsksBeforeOverwritingAndNeedsAnExistingDirectory()
{
    Prazdny(adresar_->filePath("STARA.map"));
    // Types a name and presses Enter; `naBox` answers the box that this brings up. The dialog
    // stays open after the box, and is cancelled then.
    auto zkus = [this](const QString& jmeno, std::function<void(QMessageBox*)> naBox) {
        // Records whether the file dialog was still open after Return, meaning the box's answer
        // did not accept it.
        bool zustal = false;
        Hlidac hlidac([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (!d) return w->close(), void();
            auto* radek = d->findChild<QLineEdit*>("fileNameEdit");
            radek->setText(jmeno);
            // The inner watcher is made before the key click, because the click blocks while the
            // message box is up; the box's nested loop drives the inner timer.
            Hlidac hlidacBoxu([&](QWidget* box) {
                if (auto* m = qobject_cast<QMessageBox*>(box)) naBox(m);
                // Closes a box that naBox left open, as the warning answer does.
                if (box->isVisible()) box->close();
            });
            QTest::keyClick(radek, Qt::Key_Return);
            zustal = d->isVisible();
            d->reject();
        });
        const auto cesta = okno_->saveFileDialog(okno_->Hra().Adresar);
        QVERIFY(!cesta.has_value());
        QVERIFY2(zustal, qPrintable(jmeno));
    };
    QString otazka, varovani;
    zkus("STARA", [&](QMessageBox* m) {
        otazka = m->text();
        // No to the overwrite question must leave the file dialog open.
        m->button(QMessageBox::No)->click();
    });
    QVERIFY2(otazka.contains("STARA.map"), qPrintable(otazka));
    // "neni" does not exist, so the box names the missing folder's full path.
    zkus("neni/NOVA", [&](QMessageBox* m) { varovani = m->text(); });
    QVERIFY2(varovani.contains(adresar_->filePath("neni")), qPrintable(varovani));

    // Yes to the question: the old file is chosen.
    Hlidac hlidac([](QWidget* w) {
        auto* radek = w->findChild<QLineEdit*>("fileNameEdit");
        if (!radek) return w->close(), void();
        radek->setText("STARA");
        Hlidac hlidacBoxu([](QWidget* box) {
            // Yes to the overwrite question accepts the existing file.
            if (auto* m = qobject_cast<QMessageBox*>(box)) m->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(radek, Qt::Key_Return);
    });
    const auto cesta = okno_->saveFileDialog(okno_->Hra().Adresar);
    QVERIFY(cesta.has_value());
    QCOMPARE(QString::fromStdString(*cesta), adresar_->filePath("STARA.map"));
}

// Nothing is made at start; saving a map makes the player's folder and opens there; the open
// dialog then starts there and offers both folders in its side bar.
void EditorWindowTest::mapDialogsOpenInThePlayersFolderAndReachTheData()
{
    // The player's folder, which must not exist before the first save.
    const QString hrace = testovaci_->SlozkaHrace();
    QVERIFY(!QFileInfo::exists(hrace));
    Edituj();
    QString kde;
    Hlidac hlidac([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) return w->close(), void();
        kde = d->directory().absolutePath();
        if (auto* radek = d->findChild<QLineEdit*>("fileNameEdit")) {
            radek->setText("MOJE");
            QTest::keyClick(radek, Qt::Key_Return);
        }
    });
    okno_->Akce(Polozka::menuUlozit)->trigger();
    QCOMPARE(kde, hrace);
    // Neither the group nor others may read the new folder.
    QCOMPARE(QFileInfo(hrace).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
    // The saved map got ".map" added.
    QVERIFY(QFileInfo(hrace + "/MOJE.map").isFile());

    QList<QUrl> mista;
    QStringList nazvy;
    Hlidac hlidac2([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (!d) return w->close(), void();
        kde = d->directory().absolutePath();
        mista = d->sidebarUrls();
        // The names the player reads, after the file model has looked at the folders.
        QTest::qWait(300);
        // Reads the side bar's names by the dialog's internal object name; if that child is
        // missing, the name list stays empty and the check below fails.
        if (auto* bocni = d->findChild<QListView*>("sidebar"))
            for (int i = 0; i < bocni->model()->rowCount(); ++i)
                nazvy << bocni->model()->index(i, 0).data().toString();
        d->reject();
    });
    okno_->Akce(Polozka::menuNacist)->trigger();
    QCOMPARE(kde, hrace);
    QVERIFY(mista.contains(QUrl::fromLocalFile(hrace)));
    QVERIFY(mista.contains(QUrl::fromLocalFile(adresar_->path())));
    // Both folders are called "kolvar" on the disk; the side bar tells them apart.
    QVERIFY2(nazvy.contains("Moje mapy") && nazvy.contains("Mapy hry"),
             qPrintable(nazvy.join('|')));
}

void EditorWindowTest::nextMapInputDialog()
{
    Edituj();
    // The current next-map name becomes the dialog's initial text.
    okno_->Hra().Mapa->DalsiMapa = "UROVEN2.MAP";
    QString titulek, vyzva, hodnota;
    Hlidac hlidac12([&](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        if (!d) return w->close(), void();
        titulek = d->windowTitle();
        vyzva = d->labelText();
        hodnota = d->textValue();
        // A full path is entered; only its file name, "MOJE.MAP", is stored as the next map.
        d->setTextValue("/home/hrac/mapy/MOJE.MAP");
        d->accept();
    });
    okno_->Akce(Polozka::menuNasledujiciMapa)->trigger();
    QCOMPARE(titulek, QString("Vlastnosti mapy"));
    QCOMPARE(vyzva, QString("Zadejte jméno souboru s následující mapou:"));
    QCOMPARE(hodnota, QString("UROVEN2.MAP"));
    QCOMPARE(okno_->Hra().Mapa->DalsiMapa, std::string("MOJE.MAP"));
}

QTEST_MAIN(EditorWindowTest)
#include "EditorWindowTest.moc"
