// The game in Czech and English: the language taken from the locale or chosen in Hra → Jazyk,
// switched live, remembered; every text translated and fitting the place it is drawn in.
#include "TestovaciOkno.h"

#include "base/ChybaSouboru.h"
#include "base/ErrorMsg.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/TUdaje.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/PopisForm.h"
#include "ui/dialogs/TopForm.h"
#include "ui/settings/Jazyk.h"
#include "ui/window/PanelStavu.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <cerrno>
#include <functional>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// The caption and text of the box that the call opens; the box is closed at once.
std::pair<QString, QString> Box(const std::function<void()>& ukaz)
{
    // Both strings stay empty when no message box is the active modal widget at the moment the
    // timer fires, so a call that opens nothing yields an empty caption and text.
    std::pair<QString, QString> b;
    // The zero-delay timer is queued before the call, so it fires inside the box's own modal event
    // loop while the call is still blocked in it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        b = {box->windowTitle(), box->text()};
        // Accepting ends the modal loop, so the call returns and the captured pair can be handed
        // back.
        box->accept();
    });
    ukaz();
    return b;
}

// Every menu of the window, the pop-up menu too: its items' texts.
QList<QMenu*> Menu(MainWindow& w)
{
    // The pop-up menu is taken as it is; only the menu bar's menus are walked down into their
    // submenus.
    QList<QMenu*> menu{w.PopupMenu()};
    // Held in a std::function so the lambda can call itself for nested submenus.
    std::function<void(QMenu*)> pridej = [&](QMenu* m) {
        menu << m;
        for (QAction* a : m->actions())
            if (a->menu()) pridej(a->menu());
    };
    for (QAction* a : w.menuBar()->actions()) pridej(a->menu());
    return menu;
}

// The lowercase character after the first '&', or empty when there is none or it ends the text:
// "Sl&ovenčina" gives "o" and "Black (&erase)" gives "e".
QString Mnemonika(const QString& text)
{
    const int i = text.indexOf('&');
    return i >= 0 && i + 1 < text.size() ? text.mid(i + 1, 1).toLower() : QString();
}

// Where the label's text is drawn: its contents less margin and indent.
QRect MistoTextu(const QLabel* l)
{
    // A negative indent counts as none. With margin 2 and indent 3, a 100x20 contents rectangle
    // leaves 90x10 for the text.
    const int okraj = l->margin() + std::max(l->indent(), 0);
    return l->contentsRect().adjusted(okraj, okraj, -okraj, -okraj);
}

// Labels whose text does not fit, with the reason; none is the answer hoped for.
QStringList Nevejdou(QWidget* okno)
{
    QStringList chyby;
    for (QLabel* l : okno->findChildren<QLabel*>()) {
        // Empty labels draw nothing, so there is nothing to measure.
        if (l->text().isEmpty()) continue;
        const QFontMetrics fm(l->font());
        // Measured in an ample 10000-pixel square with the label's own alignment flags, so only
        // the text's own width limits the result.
        const QRect text =
            fm.boundingRect(QRect(0, 0, 10000, 10000), int(l->alignment()), l->text());
        const QRect misto = MistoTextu(l);
        const QString jmeno = l->objectName().isEmpty() ? l->text() : l->objectName();
        // The height checked is a single line of the font, not the height of the whole text block.
        if (text.width() > misto.width() || fm.height() > misto.height())
            chyby << QString("%1 \"%2\": %3x%4 in %5x%6")
                         .arg(jmeno, l->text())
                         .arg(text.width())
                         .arg(fm.height())
                         .arg(misto.width())
                         .arg(misto.height());
        // Sized to its text, a label must still lie within the window and clear of its neighbours.
        const QRect r = l->geometry();
        // The geometry is relative to the parent, so the whole rectangle must lie within the
        // parent's own rectangle.
        if (!l->parentWidget()->rect().contains(r))
            chyby << QString("%1 \"%2\" leaves its window: %3,%4 %5x%6")
                         .arg(jmeno, l->text())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height());
        // Only the translated ones: the large heading "KOLVAR" overlaps the line under it by
        // design.
        if (!l->property("kolvarDleTextu").toBool() || l->property("kolvarZdroj").isNull())
            continue;
        // Only visible sibling labels under the same parent count; a sibling that wholly contains
        // this label is not reported as a collision.
        for (QWidget* soused :
             l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (soused != l && soused->isVisibleTo(okno) && qobject_cast<QLabel*>(soused) &&
                r.intersects(soused->geometry()) && !soused->geometry().contains(r))
                chyby << QString("%1 \"%2\" runs into %3")
                             .arg(jmeno, l->text(), soused->objectName());
    }
    return chyby;
}

// Run after every language switch, before any text is read.
void ZpracujUdalosti()
{
    // The translators' LanguageChange reaches the windows as posted events.
    QCoreApplication::sendPostedEvents();
    // Also handles whatever the dispatched events posted or queued in their turn.
    QCoreApplication::processEvents();
}

} // namespace

// Each slot is a Qt Test case, and a slot with a _data twin runs once per row of that table.
class JazykTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void jazykProstredi_data();
    void jazykProstredi();
    void podleSystemuVOkne_data();
    void podleSystemuVOkne();
    void volbaSeZapamatuje();
    void zivePrepnutiMenuStavuADialogu();
    void mnemonikyBezKolize();
    void textyToolkituVKazdemJazyce();
    void chybySouboruVObouJazycich();
    void tvaryMnozneho();
    void datumNejlepsichHracu();
    void predSpustenimOkna();
    void textySeVejdou_data();
    void textySeVejdou();
    void stavovyRadekVPismuHryAZkraceny_data();
    void stavovyRadekVPismuHryAZkraceny();
};

// Before each test the locale is C.UTF-8, which the system-default choice maps to Czech.
void JazykTest::init() { qputenv("LANG", "C.UTF-8"); }

void JazykTest::cleanup()
{
    // Clears the overrides that tests set, so no variable leaks into the next test's locale
    // reading.
    for (const char* p : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(p);
    qputenv("LANG", "C.UTF-8");
    // The translators go back to Czech whatever the last test chose.
    NastavJazyk("cs");
}

void JazykTest::jazykProstredi_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("jazyk");
    // One row per case: its name, the four variables as given and the language expected.
    struct Pripad {
        const char* nazev;
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* jazyk;
    };
    // LANGUAGE wins when any of its entries is a language the game has; de_AT matches by its
    // language part. When none is known the answer is "en", not LANG. Otherwise LC_ALL, then
    // LC_MESSAGES, then LANG decide; an unknown language gives "en", while C, POSIX or nothing
    // gives "cs".
    const Pripad pripady[] = {
        // LANGUAGE is a list, taken in its order; a language the game lacks is passed over.
        {"LANGUAGE=de:en", "de:en", "", "", "cs_CZ.UTF-8", "de"},
        {"LANGUAGE=cs:en", "cs:en", "", "", "en_US.UTF-8", "cs"},
        {"LANGUAGE=sk:de", "sk:de", "", "", "de_DE.UTF-8", "sk"},
        {"LANGUAGE=fr:de_AT:cs", "fr:de_AT:cs", "", "", "fr_FR.UTF-8", "de"},
        {"LANGUAGE=pl:hu", "pl:hu", "", "", "cs_CZ.UTF-8", "en"},
        {"LANG=cs_CZ", "", "", "", "cs_CZ.UTF-8", "cs"},
        {"LANG=sk_SK", "", "", "", "sk_SK.UTF-8", "sk"},
        {"LANG=de_DE", "", "", "", "de_DE.UTF-8", "de"},
        {"LANG=de_CH@euro", "", "", "", "de_CH@euro", "de"},
        {"LANG=en_US", "", "", "", "en_US.UTF-8", "en"},
        {"LANG=fr_FR", "", "", "", "fr_FR.UTF-8", "en"},
        {"LANG=C", "", "", "", "C", "cs"},
        {"LANG=C.UTF-8", "", "", "", "C.UTF-8", "cs"},
        {"LANG=POSIX", "", "", "", "POSIX", "cs"},
        {"no locale", "", "", "", "", "cs"},
        {"LC_ALL over LANG", "", "en_GB.UTF-8", "", "cs_CZ.UTF-8", "en"},
        {"LC_ALL=sk over LANG", "", "sk_SK.UTF-8", "", "en_US.UTF-8", "sk"},
        {"LC_MESSAGES over LANG", "", "", "cs_CZ.UTF-8", "en_US.UTF-8", "cs"},
    };
    // Each struct row becomes a named test row, with empty strings standing for unset variables.
    for (const Pripad& p : pripady)
        QTest::newRow(p.nazev) << QByteArray(p.language) << QByteArray(p.lcAll)
                               << QByteArray(p.lcMessages) << QByteArray(p.lang)
                               << QString(p.jazyk);
}

void JazykTest::jazykProstredi()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, jazyk);
    // The four values are passed in directly, so no environment variable needs to be changed for
    // this check.
    QCOMPARE(JazykProstredi(language, lcAll, lcMessages, lang), jazyk);
}

void JazykTest::podleSystemuVOkne_data()
{
    QTest::addColumn<QByteArray>("promenna");
    QTest::addColumn<QByteArray>("hodnota");
    QTest::addColumn<QString>("menuHra");
    QTest::addColumn<QString>("nenalezen");
    QTest::addColumn<QString>("titulek");
    // "fr:en" skips French, which the game lacks, and lands on English.
    QTest::newRow("LANGUAGE=de:en") << QByteArray("LANGUAGE") << QByteArray("de:en") << "&Spiel"
                                    << "Datei nicht gefunden"
                                    << "KOLVAR für Linux";
    QTest::newRow("LANGUAGE=fr:en") << QByteArray("LANGUAGE") << QByteArray("fr:en") << "&Game"
                                    << "File not found"
                                    << "KOLVAR for Linux";
    QTest::newRow("LANG=sk_SK.UTF-8") << QByteArray("LANG") << QByteArray("sk_SK.UTF-8") << "&Hra"
                                      << "Súbor sa nenašiel"
                                      << "KOLVAR pre Linux";
    QTest::newRow("LANG=cs_CZ.UTF-8") << QByteArray("LANG") << QByteArray("cs_CZ.UTF-8") << "&Hra"
                                      << "Soubor nenalezen"
                                      << "KOLVAR pro Linux";
    QTest::newRow("LANG=C") << QByteArray("LANG") << QByteArray("C") << "&Hra"
                            << "Soubor nenalezen"
                            << "KOLVAR pro Linux";
    QTest::newRow("LANG=en_US.UTF-8") << QByteArray("LANG") << QByteArray("en_US.UTF-8") << "&Game"
                                      << "File not found"
                                      << "KOLVAR for Linux";
}

void JazykTest::podleSystemuVOkne()
{
    QFETCH(QByteArray, promenna);
    QFETCH(QByteArray, hodnota);
    QFETCH(QString, menuHra);
    QFETCH(QString, nenalezen);
    QFETCH(QString, titulek);
    // Set before the window exists; init has already put LANG to C.UTF-8, so the LANGUAGE rows
    // still have that LANG beneath them.
    qputenv(promenna.constData(), hodnota);
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    ZpracujUdalosti();
    // With no choice stored, the window follows the system.
    QCOMPARE(w.JazykHry(), VolbaJazyka::PodleSystemu);
    QVERIFY(w.JazykAkce(VolbaJazyka::PodleSystemu)->isChecked());
    QCOMPARE(w.Akce(Polozka::menuHra)->text(), menuHra);
    // The rules' texts follow too.
    QCOMPARE(QString::fromStdString(TextChyby(ENOENT, "x")), nenalezen);
    QCOMPARE(w.windowTitle(), titulek);
}

void JazykTest::volbaSeZapamatuje()
{
    // The fixture outlives the first window, so its settings file can be read after that window is
    // gone.
    TestovaciOkno t;
    {
        MainWindow& w = t.Vytvor(false);
        QCOMPARE(w.Akce(Polozka::menuHra)->text(), QString("&Hra"));
        // Each choice named in its own language, whatever the game speaks.
        QStringList nazvy;
        // The order of the menu's choices, matched against the list below.
        for (VolbaJazyka v :
             {VolbaJazyka::PodleSystemu, VolbaJazyka::Cestina, VolbaJazyka::Slovenstina,
              VolbaJazyka::Anglictina, VolbaJazyka::Nemcina})
            nazvy << w.JazykAkce(v)->text();
        QCOMPARE(nazvy, QStringList(
                            {"&Podle systému", "&Čeština", "Sl&ovenčina", "&English", "&Deutsch"}));
        // Triggered as the menu would be, so the choice is also written to the settings.
        w.JazykAkce(VolbaJazyka::Anglictina)->trigger();
        ZpracujUdalosti();
        QCOMPARE(w.Akce(Polozka::menuHra)->text(), QString("&Game"));
        // The language names keep their own spelling, while "system default" is translated.
        QCOMPARE(w.JazykAkce(VolbaJazyka::Cestina)->text(), QString("&Čeština"));
        QCOMPARE(w.JazykAkce(VolbaJazyka::PodleSystemu)->text(), QString("&System default"));
        QVERIFY(w.JazykAkce(VolbaJazyka::Anglictina)->isChecked());
    }
    // The choice is stored under the key "Jazyk" as the language code.
    QCOMPARE(QSettings(t.nastaveni, QSettings::IniFormat).value("Jazyk").toString(), QString("en"));
    // Destroying the window and resetting the translators to Czech ensures that the English of the
    // next window can come only from the stored choice.
    t.okno.reset();
    NastavJazyk("cs");
    // The next start speaks English from its first text, though the locale is C.
    MainWindow& znovu = t.Vytvor(false);
    QCOMPARE(znovu.JazykHry(), VolbaJazyka::Anglictina);
    QVERIFY(znovu.JazykAkce(VolbaJazyka::Anglictina)->isChecked());
    QCOMPARE(znovu.Akce(Polozka::menuHra)->text(), QString("&Game"));
    // A panel's label before any value has been set.
    QCOMPARE(znovu.Panel(3)->text(), QString("SCORE:"));
    QCOMPARE(QApplication::applicationName(), QString("KOLVAR for Linux"));
    // Back to the system, which under C.UTF-8 is Czech; the setting then holds "system".
    znovu.JazykAkce(VolbaJazyka::PodleSystemu)->trigger();
    ZpracujUdalosti();
    QCOMPARE(znovu.Akce(Polozka::menuHra)->text(), QString("&Hra"));
    QCOMPARE(QSettings(t.nastaveni, QSettings::IniFormat).value("Jazyk").toString(),
             QString("system"));
}

void JazykTest::zivePrepnutiMenuStavuADialogu()
{
    TestovaciOkno t;
    t.PridejMapy();
    // The maps added above let a game start.
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The keys leave the game paused, as the note checked next shows.
    QTest::keyClick(&w, Qt::Key_F2);
    QTest::keyClick(&w, Qt::Key_P);
    QCOMPARE(w.Poznamka()->text(), QString("PAUZA"));
    // Kept so that switching back can be compared with the exact text from before.
    const QString zivoty = w.Panel(1)->text();
    QCOMPARE(zivoty, QString("ŽIVOTŮ:  5"));

    // The dialogs open while the language changes (shown here without their modal loop).
    auto* top = static_cast<TopForm*>(w.DialogOkno(Dialog::TopForm));
    auto* popis = w.DialogOkno(Dialog::PopisForm);
    auto* about = w.DialogOkno(Dialog::AboutForm);
    // Shown without exec, so the test goes on while the dialogs stay open.
    for (QDialog* d : {static_cast<QDialog*>(top), popis, about}) d->show();
    QCOMPARE(top->windowTitle(), QString("Nejlepší hráči"));
    // No table yet: five free places, dated now.
    QCOMPARE(top->lblJmeno(1)->text(), QString("Neobsazeno"));
    const QDate dnes = QDate::currentDate();
    // The Czech date form, day and month without leading zeros.
    QCOMPARE(top->lblDatum(1)->text(), dnes.toString("d. M. yyyy"));
    QCOMPARE(popis->findChild<QLabel*>("lblPravidla")->text(), QString("Pravidla hry ..."));

    // Programmatically, not from the menu: the menu's command would end the pause.
    w.SetJazyk(VolbaJazyka::Anglictina);
    ZpracujUdalosti();
    QCOMPARE(w.windowTitle(), QString("KOLVAR for Linux"));
    QStringList lista;
    for (QAction* a : w.menuBar()->actions()) lista << a->text();
    QCOMPARE(lista, QStringList({"&Game", "&Editor", "&Help"}));
    QCOMPARE(w.Akce(Polozka::menuNova)->text(), QString("&New"));
    QCOMPARE(w.Akce(Polozka::pmenuCerna)->text(), QString("Black (&erase)"));
    QCOMPARE(w.Akce(Polozka::menuVelky)->text(), QString("&Large"));
    // The first panel joins level and map name as "level - map".
    QCOMPARE(w.Panel(0)->text(), QString("LEVEL - MAP:  0 - UROVEN1.MAP"));
    QCOMPARE(w.Panel(1)->text(), QString("LIVES:  5"));
    QCOMPARE(w.Panel(2)->text(), QString("SNAKES:  2/2"));
    QCOMPARE(w.Panel(3)->text(), QString("SCORE:  0"));
    QCOMPARE(w.Poznamka()->text(), QString("PAUSE"));
    QCOMPARE(top->windowTitle(), QString("Best players"));
    QCOMPARE(top->lblJmeno(5)->text(), QString("(empty)"));
    // Under the C locale, English dates fall back to ISO form.
    QCOMPARE(top->lblDatum(1)->text(), dnes.toString(Qt::ISODate));
    QCOMPARE(popis->windowTitle(), QString("KOLVAR for Linux"));
    QCOMPARE(popis->findChild<QLabel*>("lblPravidla")->text(), QString("Rules of the game"));
    QCOMPARE(popis->findChild<QLabel*>("lblProWins")->text(), QString("for Linux"));
    QCOMPARE(popis->findChild<QLabel*>("lblZivot")->text(), QString("extra life"));
    QCOMPARE(about->windowTitle(), QString("About KOLVAR"));
    QCOMPARE(about->findChild<QLabel*>("lblVerze")->text(), QString("Version 1.3"));
    QCOMPARE(QApplication::applicationName(), QString("KOLVAR for Linux"));
    // The toolkit's own texts follow: Qt's Czech catalogue is gone.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));

    // And back, the very texts of before.
    w.SetJazyk(VolbaJazyka::Cestina);
    ZpracujUdalosti();
    // Compared with the text saved before the switch, not with a literal.
    QCOMPARE(w.Panel(1)->text(), zivoty);
    QCOMPARE(w.Poznamka()->text(), QString("PAUZA"));
    QCOMPARE(top->lblJmeno(5)->text(), QString("Neobsazeno"));
    QCOMPARE(w.Akce(Polozka::menuTmaveModra)->text(), QString("&Tmavě modrá"));
    QCOMPARE(popis->windowTitle(), QString("KOLVAR pro Linux"));
    QCOMPARE(about->findChild<QLabel*>("lblVerze")->text(), QString("Verze 1.3"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Zrušit"));
    // Hidden so that no dialog is still shown when the fixture is torn down.
    for (QDialog* d : {static_cast<QDialog*>(top), popis, about}) d->hide();
}

// The toolkit's own texts (the file dialog's buttons and columns, its dates) speak the game's
// language, and the menus name the Esc key alike in every one.
void JazykTest::textyToolkituVKazdemJazyce()
{
    // One window is kept for all four languages, switched in turn.
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    struct Pripad {
        VolbaJazyka volba;
        QString zrusit, slozka;
        QLocale::Language jazyk;
    };
    // Each language with Qt's Cancel and Folder texts and the QLocale language expected to follow
    // it.
    const Pripad pripady[] = {
        {VolbaJazyka::Cestina, "Zrušit", "Složka", QLocale::Czech},
        {VolbaJazyka::Slovenstina, "Zrušiť", "Priečinok", QLocale::Slovak},
        {VolbaJazyka::Nemcina, "Abbrechen", "Verzeichnis", QLocale::German},
        {VolbaJazyka::Anglictina, "Cancel", "Folder", QLocale::English},
    };
    for (const Pripad& p : pripady) {
        w.SetJazyk(p.volba);
        ZpracujUdalosti();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), p.zrusit);
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), p.slozka);
        // The default QLocale follows the game's language too, which is what drives the toolkit's
        // dates.
        QCOMPARE(QLocale().language(), p.jazyk);
        // The native name of the cancel shortcut is expected to read "Esc" in every language.
        QCOMPARE(w.Akce(Polozka::menuZrusit)->shortcut().toString(QKeySequence::NativeText),
                 QString("Esc"));
    }
    // The window goes back to Czech before the test ends.
    w.SetJazyk(VolbaJazyka::Cestina);
}

void JazykTest::mnemonikyBezKolize()
{
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    // Every language in turn, with the window's texts refreshed before their mnemonics are read.
    for (const char* jazyk : {"cs", "en", "sk", "de"}) {
        w.SetJazyk(VolbaZTextu(jazyk));
        ZpracujUdalosti();
        QStringList lista;
        // On the bar, items without '&' are counted too: two of them would both be the empty
        // string and count as a clash.
        for (QAction* a : w.menuBar()->actions()) lista << Mnemonika(a->text());
        // The set drops duplicates, so any letter used twice makes it smaller than the list.
        QCOMPARE(QSet<QString>(lista.begin(), lista.end()).size(), lista.size());
        for (QMenu* m : Menu(w)) {
            QStringList pismena;
            // Within each menu, items without a mnemonic, separators among them, are skipped.
            for (QAction* a : m->actions()) {
                const QString p = Mnemonika(a->text());
                if (p.isEmpty()) continue;
                QVERIFY2(!pismena.contains(p),
                         qPrintable(QString("%1: '%2' twice in %3").arg(jazyk, p, m->title())));
                pismena << p;
            }
        }
    }
}

void JazykTest::chybySouboruVObouJazycich()
{
    // The folder and the short file inside it are removed when the test ends.
    QTemporaryDir tmp;
    const std::string slozka = tmp.path().toStdString();
    const std::string kratky = slozka + "/KRATKY.MAP";
    {
        QFile f(QString::fromStdString(kratky));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Three bytes are written, and the file is closed at the end of the block, so reading 100
        // bytes must run past its end.
        f.write("abc");
    }
    struct Pripad {
        const char* nazev;
        std::function<std::string()> chyba;
        const char* cesky;
        const char* anglicky;
    };
    // Returns the text of a ChybaSouboru, or "(no failure)" so that a call that does not throw
    // fails with a readable message. Other exception types pass through.
    auto vyjimka = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const ChybaSouboru& e) {
            return std::string(e.what());
        }
        return std::string("(no failure)");
    };
    // The same ENOENT gives two texts: a missing file in an existing folder is "not found", while
    // a path through a missing folder is an invalid name. An error without a text of its own gets
    // a numbered one, as EIO gives "5" here.
    const std::vector<Pripad> pripady{
        {"missing file", [&] { return TextChyby(ENOENT, slozka + "/NENI.MAP"); },
         "Soubor nenalezen", "File not found"},
        {"missing folder", [&] { return TextChyby(ENOENT, slozka + "/neni/X.MAP"); },
         "Neplatné jméno souboru", "Invalid file name"},
        {"too many files", [] { return TextChyby(EMFILE, "x"); }, "Příliš mnoho otevřených souborů",
         "Too many open files"},
        {"denied", [] { return TextChyby(EACCES, "x"); }, "Přístup k souboru odepřen",
         "File access denied"},
        {"disk full", [] { return TextChyby(ENOSPC, "x"); }, "Disk je plný", "Disk full"},
        {"numbered", [] { return TextChyby(EIO, "x"); }, "Chyba vstupu/výstupu 5", "I/O error 5"},
        {"opened missing",
         [&] { return vyjimka([&] { Soubor f(slozka + "/NENI.MAP", Pristup::Cteni); }); },
         "Soubor nenalezen", "File not found"},
        {"a folder opened", [&] { return vyjimka([&] { Soubor f(slozka, Pristup::Cteni); }); },
         "Přístup k souboru odepřen", "File access denied"},
        {"read beyond end",
         [&] {
             return vyjimka([&] {
                 Soubor f(kratky, Pristup::Cteni);
                 f.Precti(100);
             });
         },
         "Čtení za koncem souboru", "Read beyond end of file"},
    };
    TestovaciOkno t;
    MainWindow& w = t.Vytvor(false);
    // Czech first, then English, with the code paired to its menu choice.
    for (const auto& [jazyk, volba] :
         {std::pair{"cs", VolbaJazyka::Cestina}, std::pair{"en", VolbaJazyka::Anglictina}}) {
        w.SetJazyk(volba);
        for (const Pripad& p : pripady) {
            // Each case is recomputed after the switch, so its text comes from the current
            // language.
            const std::string text = p.chyba();
            const char* ocekavany = jazyk == std::string("cs") ? p.cesky : p.anglicky;
            QVERIFY2(
                text == ocekavany,
                qPrintable(QString("%1 %2: %3").arg(jazyk, p.nazev, QString::fromStdString(text))));
        }
        // The box: its caption, its body around the failure and the file's name.
        const auto [titulek, text] =
            Box([&] { ErrorMsg(w, 1001, TextChybySouboru(pripady[8].chyba(), "KRATKY.MAP")); });
        const bool cesky = jazyk == std::string("cs");
        QCOMPARE(titulek, cesky ? QString("Chyba") : QString("Error"));
        // Four lines are expected; the third is not checked.
        const QStringList radky = text.split('\n');
        QCOMPARE(radky.size(), 4);
        QCOMPARE(radky[0], cesky ? QString("KOLVAR  -  neočekávaná chyba 1001.")
                                 : QString("KOLVAR  -  unexpected error 1001."));
        // Only the start of the line is checked, as the contact details follow it.
        QVERIFY(radky[1].startsWith(cesky ? "Prosím kontaktujte autora na  "
                                          : "Please contact the author at  "));
        QCOMPARE(radky[3], cesky ? QString("Čtení za koncem souboru  (KRATKY.MAP)")
                                 : QString("Read beyond end of file  (KRATKY.MAP)"));
    }
}

void JazykTest::tvaryMnozneho()
{
    // The rules' own Czech forms without a catalogue are those of the game's Czech catalogue.
    const char* text = "Zbývá ti %n životů !";
    // With no catalogue loaded, Tr forms the Czech plurals itself.
    NastavKatalog({});
    std::vector<std::string> bezKatalogu;
    for (int n = 0; n <= 25; ++n) bezKatalogu.push_back(Tr("TUdaje", text, nullptr, n));
    // For 1 the sentence changes wording; 2 to 4 take "životy"; 5 and more take "životů", and 22
    // too, so the 2-to-4 form does not come back by the last digit.
    QCOMPARE(QString::fromStdString(bezKatalogu[1]), QString("Zbývá ti poslední život !"));
    QCOMPARE(QString::fromStdString(bezKatalogu[3]), QString("Zbývají ti 3 životy !"));
    QCOMPARE(QString::fromStdString(bezKatalogu[5]), QString("Zbývá ti 5 životů !"));
    QCOMPARE(QString::fromStdString(bezKatalogu[22]), QString("Zbývá ti 22 životů !"));
    // With the Czech catalogue, every count from 0 to 25 must give the same text as without it.
    NastavJazyk("cs");
    for (int n = 0; n <= 25; ++n)
        QCOMPARE(QString::fromStdString(Tr("TUdaje", text, nullptr, n)),
                 QString::fromStdString(bezKatalogu[n]));
    // English has one form for 1 and another for every other count.
    NastavJazyk("en");
    QCOMPARE(QString::fromStdString(Tr("TUdaje", text, nullptr, 1)),
             QString("This is your last life!"));
    QCOMPARE(QString::fromStdString(Tr("TUdaje", text, nullptr, 2)),
             QString("You have 2 lives left!"));
    QCOMPARE(QString::fromStdString(Tr("TUdaje", text, nullptr, 5)),
             QString("You have 5 lives left!"));
}

void JazykTest::datumNejlepsichHracu()
{
    // A day and a month of two digits, checked next to one-digit ones below.
    const QDate den(2026, 12, 17);
    NastavJazyk("cs");
    // Czech writes no leading zeros and puts a space after each dot.
    QCOMPARE(TextData(den), QString("17. 12. 2026"));
    QCOMPARE(TextData(QDate(2023, 3, 5)), QString("5. 3. 2023"));
    NastavJazyk("en");
    // The tests run in the C locale: no English locale of the player's, so the ISO date.
    QCOMPARE(TextData(den), QString("2026-12-17"));
    NastavJazyk("sk");
    // Slovak uses the same form as Czech.
    QCOMPARE(TextData(den), QString("17. 12. 2026"));
    NastavJazyk("de");
    // German pads day and month to two digits.
    QCOMPARE(TextData(QDate(2023, 3, 5)), QString("05.03.2023"));
}

void JazykTest::predSpustenimOkna()
{
    // The command line's help is translated before the application exists, from the locale alone
    // (read once: this is the only test that asks).
    qputenv("LANG", "en_US.UTF-8");
    // The text is translated from the locale alone, before any application or window exists.
    QCOMPARE(PrelozPredem("MainWindow", "&Hra"), QString("&Game"));
    // A text without a translation comes back unchanged.
    QCOMPARE(PrelozPredem("MainWindow", "text the game has not"), QString("text the game has not"));
}

void JazykTest::textySeVejdou_data()
{
    QTest::addColumn<QString>("jazyk");
    // Czech first: the other languages' rules are measured against it.
    for (const char* jazyk : {"cs", "en", "sk", "de"}) QTest::newRow(jazyk) << jazyk;
}

void JazykTest::textySeVejdou()
{
    QFETCH(QString, jazyk);
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.SetJazyk(VolbaZTextu(jazyk));
    ZpracujUdalosti();
    // The tests that follow assume the window at this size.
    QCOMPARE(w.Velikost(), 1);
    // The status line at its first texts, then with the widest a game shows.
    QStringList chyby = Nevejdou(&w);
    // The widest values that a game shows: two-digit counters, a seven-digit score and a two-digit
    // map number.
    TUdaje& u = *w.Hra().Udaje;
    u.MapaUrovne = "UROVEN10.MAP";
    u.SetUroven(99);
    u.SetZivoty(99);
    u.SetHadu(99);
    u.SetMrtvych(0);
    u.SetBody(9'999'999);
    // Pausing and setting the note puts the note's label among those measured.
    w.Hra().Pauza = true;
    w.setStatusNote(Tr("TMainForm", "PAUZA"));
    chyby << Nevejdou(&w);
    // The rules' lines reach no further right than the Czech ones, which run the data first.
    static int pravidlaCesky = 0;
    for (Dialog d : {Dialog::TopForm, Dialog::AboutForm, Dialog::PopisForm}) {
        QDialog* dialog = w.DialogOkno(d);
        dialog->show();
        ZpracujUdalosti();
        chyby << Nevejdou(dialog);
        if (d == Dialog::PopisForm) {
            int vpravo = 0;
            // The rule lines are lblText1 to lblText11; the rightmost edge among them is taken.
            for (int n = 1; n <= 11; ++n)
                vpravo = std::max(
                    vpravo,
                    dialog->findChild<QLabel*>(QString("lblText%1").arg(n))->geometry().right());
            if (jazyk == "cs")
                pravidlaCesky = vpravo;
            else if (vpravo > pravidlaCesky)
                chyby << QString("the rules reach %1, the Czech ones %2")
                             .arg(vpravo)
                             .arg(pravidlaCesky);
        }
        dialog->hide();
    }
    // Menu items: a menu is as wide as its widest item, so only the bar must keep to the window.
    int lista = 0;
    // The right edge of the bar's last item.
    for (QAction* a : w.menuBar()->actions())
        lista = std::max(lista, w.menuBar()->actionGeometry(a).right());
    // right() is inclusive, so with a width of 800 a right edge of 799 still fits while 800 does
    // not.
    if (lista >= w.width()) chyby << QString("menu bar %1 wide").arg(lista);
    // Unpaused, so the window is not left in a paused state.
    w.Hra().Pauza = false;
    QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join('\n')));
}

// The same four language rows as the fit test.
void JazykTest::stavovyRadekVPismuHryAZkraceny_data() { textySeVejdou_data(); }

// A desktop theme's font (qt6ct sets one for the whole application) once cut the panels' texts:
// they keep the game's own font, fit it at the widest values a game shows, and what still cannot
// fit ends in "…" with the whole text as a tooltip.
void JazykTest::stavovyRadekVPismuHryAZkraceny()
{
    QFETCH(QString, jazyk);
    TestovaciOkno t;
    t.PridejMapy();
    MainWindow& w = t.Vytvor();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // As the theme applies its settings once the application runs.
    const QFont hry = QApplication::font();
    QFont motiv("DejaVu Sans");
    motiv.setPointSize(14);
    QApplication::setFont(motiv);
    // The guard restores the font even when a check fails and returns early.
    const auto zpet = qScopeGuard([&] { QApplication::setFont(hry); });
    w.SetJazyk(VolbaZTextu(jazyk));
    ZpracujUdalosti();
    QCOMPARE(w.Velikost(), 1);
    TUdaje& u = *w.Hra().Udaje;
    u.MapaUrovne = "UROVEN10.MAP";
    u.SetUroven(99);
    u.SetZivoty(99);
    u.SetHadu(99);
    u.SetMrtvych(0);
    u.SetBody(9'999'999);
    for (int n = 0; n < 4; ++n) {
        auto* panel = qobject_cast<PanelStavu*>(w.Panel(n));
        QVERIFY(panel);
        // Each panel keeps an 11-pixel font although the application font is now 14 points.
        QCOMPARE(panel->font().pixelSize(), 11);
        // A failure shows both the whole text and the text as drawn.
        QVERIFY2(!panel->Zkraceny(), qPrintable(panel->text() + " / " + panel->ZobrazenyText()));
    }
    // A long map name of the player's.
    u.MapaUrovne = "MOJE_NEJDELSI_MAPA_SE_SPOUSTOU_ZDI_A_JESTE_DELSIM_JMENEM.MAP";
    // Setting the level after the name, as the panel checks that follow show the new name.
    u.SetUroven(3);
    auto* mapa = static_cast<PanelStavu*>(w.Panel(0));
    // The full text still holds the whole name up to its extension.
    QVERIFY(mapa->text().endsWith(".MAP"));
    QVERIFY(mapa->Zkraceny());
    // U+2026 is the horizontal ellipsis.
    QVERIFY(mapa->ZobrazenyText().endsWith(QChar(0x2026)));
    // The shortened text fits within the panel's contents width.
    QVERIFY(mapa->fontMetrics().horizontalAdvance(mapa->ZobrazenyText()) <=
            mapa->contentsRect().width());
    // The status line lets the mouse through: the window asks for the tooltip.
    const QPoint kde = mapa->mapToGlobal(mapa->rect().center());
    // The event goes to the window, not the panel, as the status line lets the mouse through.
    QHelpEvent dotaz(QEvent::ToolTip, w.mapFromGlobal(kde), kde);
    QApplication::sendEvent(&w, &dotaz);
    // QTRY retries, since the tooltip may appear only after events have been processed.
    QTRY_COMPARE(QToolTip::text(), mapa->text());
    // Hidden so that the tooltip does not linger into the next test.
    QToolTip::hideText();
}

// Builds the QApplication and runs every slot of the class.
QTEST_MAIN(JazykTest)
#include "JazykTest.moc"
