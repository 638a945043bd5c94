// Text from outside (a file's name, a map's name, a player's name from the table) shown in the
// game's boxes, labels and tooltips is shown as the text it is: a name full of markup reads as
// those characters, and nothing of it becomes formatting, a picture or a line break.
#include "TestovaciOkno.h"

#include "../core/ObrazTop.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/TMainForm.h"
#include "ui/window/PanelStavu.h"
#include "ui/window/Prehravani.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace kolvar;
using namespace kolvar::test;

namespace {

// No slash: it names files too.
const QString Znacky = QStringLiteral("<font color=red size=7>BIG RED<br>TEXT");

// Whether a label shows its text as that text: plain, or with nothing the toolkit would take
// for markup.
bool JakoText(const QLabel* l)
{
    return l->textFormat() == Qt::PlainText ||
           (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
}

// A tooltip reads as the text itself once the toolkit has rendered it.
QString TextTipu(const QString& tip)
{
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument d;
    d.setHtml(tip);
    return d.toPlainText();
}

// Every label of the widget that shows the name shows it as text; false when none shows it.
bool UkazujeJakoText(QWidget* w, QString* chyba)
{
    bool nalezen = false;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->text().contains(Znacky)) continue;
        nalezen = true;
        if (!JakoText(l)) *chyba += l->objectName() + ": " + l->text() + "\n";
    }
    return nalezen;
}

// Answers the game's dialogs as they come: an input box gets the text given, and every box that
// shows the name is checked, then closed.
struct Boxy {
    QString vstup;
    QStringList texty;  // what the message boxes said
    QString chyby;      // labels that showed the name as markup
    int seZnackami = 0; // dialogs that showed the name
    std::function<void(QDialog*)> navic;
    QTimer casovac;
    Boxy()
    {
        casovac.setInterval(5);
        QObject::connect(&casovac, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (auto* v = qobject_cast<QInputDialog*>(d)) {
                v->setTextValue(vstup);
                v->accept();
                return;
            }
            if (UkazujeJakoText(d, &chyby)) ++seZnackami;
            if (navic) navic(d);
            if (auto* b = qobject_cast<QMessageBox*>(d)) texty << b->text();
            d->reject();
        });
        casovac.start();
    }
};

} // namespace

class ZnackyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // The boxes about files the player named, the game's error box, the best players' names and
    // their tooltips, the status line's map name.
    void vnejsiTextNikdyNeniZnackou()
    {
        TestovaciOkno t;
        t.PridejMapy();
        const QString mapa = Znacky + ".MAP";
        const QString kratka = Znacky + " kratka.MAP";
        QVERIFY(QFile::copy(t.Cesta("UROVEN1.MAP"), t.Cesta(mapa)));
        {
            QFile f(t.Cesta(kratka));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kratka");
        }
        QVERIFY(QDir().mkpath(t.SlozkaHrace()));
        {
            // A name long enough to be cut, so that the whole shows as a tooltip.
            const std::string jmeno = (Znacky + Znacky + Znacky).toStdString();
            const auto obraz = ObrazTop({{jmeno, 900, 45000.0}, {"Bo", 500, 45000.0}});
            QFile f(QDir(t.SlozkaHrace()).filePath("KOLVAR.TOP"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(reinterpret_cast<const char*>(obraz.data()), qint64(obraz.size()));
        }
        const QString zaznam = t.Cesta(Znacky + ".kolvarrec");
        {
            QFile f(zaznam);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("KOLVAREC to neni");
        }
        MainWindow& w = t.Vytvor();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setTimer(Casovac::DemoTimer, false);
        Boxy boxy;

        struct Pripad {
            const char* nazev;
            QString vstup;
            std::function<void()> akce;
        };
        const Pripad pripady[] = {
            {"a recording that is none",
             {},
             [&] { w.Zaznamy().PrehrajSoubor(QFile::encodeName(zaznam).toStdString()); }},
            {"a first map typed that is not there", Znacky + " neni.MAP",
             [&] { w.Akce(Polozka::menuNacistPrvni)->trigger(); }},
            {"a first map typed that is no map", kratka,
             [&] { w.Akce(Polozka::menuNacistPrvni)->trigger(); }},
            {"the game's error box",
             {},
             [&] { w.showErrorBox(("Soubor " + Znacky).toStdString()); }},
        };
        for (const Pripad& p : pripady) {
            boxy.vstup = p.vstup;
            boxy.seZnackami = 0;
            boxy.chyby.clear();
            p.akce();
            QTRY_VERIFY2(boxy.seZnackami == 1, p.nazev);
            QVERIFY2(boxy.chyby.isEmpty(), qPrintable(QString(p.nazev) + ": " + boxy.chyby));
        }
        // The short map was refused at once and the first map stayed.
        QVERIFY2(boxy.texty.filter(kratka + "“ není mapa hry KOLVAR.").size() == 1,
                 qPrintable(boxy.texty.join('\n')));
        QCOMPARE(QString::fromStdString(w.Hra().Udaje->PrvniMapa), QString("UROVEN1.MAP"));

        // The best players: the name cut in its cell, whole in its tooltip, both as text.
        QStringList tipy;
        boxy.navic = [&](QDialog* d) {
            for (QLabel* l : d->findChildren<QLabel*>())
                if (!l->toolTip().isEmpty()) tipy << TextTipu(l->toolTip());
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().contains("<font")) {
                    if (!JakoText(l)) boxy.chyby += l->objectName() + "\n";
                    ++boxy.seZnackami;
                }
        };
        boxy.seZnackami = 0;
        w.Hra().menuNejlepsiHraciClick();
        QTRY_VERIFY(boxy.seZnackami > 0);
        QVERIFY2(boxy.chyby.isEmpty(), qPrintable(boxy.chyby));
        QVERIFY2(tipy.contains(Znacky + Znacky + Znacky), qPrintable(tipy.join('\n')));
        boxy.navic = nullptr;

        // The status line names the map a level is played on.
        boxy.vstup = mapa;
        w.Akce(Polozka::menuNacistPrvni)->trigger();
        QTRY_COMPARE(QString::fromStdString(w.Hra().Udaje->PrvniMapa), mapa);
        w.Akce(Polozka::menuNova)->trigger();
        QTRY_VERIFY(w.Hra().HraBezi());
        bool panelSeZnackami = false;
        for (PanelStavu* panel : w.findChildren<PanelStavu*>())
            if (panel->text().contains(Znacky)) {
                panelSeZnackami = true;
                QVERIFY2(JakoText(panel), qPrintable(panel->text()));
            }
        QVERIFY(panelSeZnackami);
        w.Akce(Polozka::menuZrusit)->trigger();
    }
};

QTEST_MAIN(ZnackyTest)
#include "ZnackyTest.moc"
