// The best-players dialog as the player sees it: its controls, and the file read at every show.
#include "../core/FakeMediaPlayer.h"
#include "../core/ObrazTop.h"

#include "scores/TTopForm.h"
#include "ui/dialogs/TopForm.h"
#include "ui/look/Vzhled.h"
#include "ui/startup/SystemNahoda.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace kolvar;

namespace {

const QColor Kastanova(0x80, 0x00, 0x00);
const QColor Namornicka(0x00, 0x00, 0x80);

QString KratkeDatum(int rok, int mesic, int den)
{
    return QDate(rok, mesic, den).toString("d. M. yyyy");
}

} // namespace

class TopFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { NastavPisma(); }

    void init()
    {
        adresar = std::make_unique<QTemporaryDir>();
        QVERIFY(adresar->isValid());
        // One folder for both: the table is the player's file.
        okno = std::make_unique<MainWindow>(
            Slozky{QFile::encodeName(adresar->path()).toStdString() + "/",
                   QFile::encodeName(adresar->path()).toStdString() + "/",
                   {}},
            nahoda, hudba, zvuk, adresar->filePath("kolvar.conf"));
        dialog = qobject_cast<TopForm*>(okno->DialogOkno(Dialog::TopForm));
        QVERIFY(dialog);
    }

    void cleanup()
    {
        okno.reset();
        adresar.reset();
    }

    void controlsSitWhereTheyBelong()
    {
        ZapisTop({{"Adam", 900, 45000.5}});
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QString("Nejlepší hráči"));
        QCOMPARE(dialog->size(), QSize(313, 177));
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

        for (int n = 1; n <= 5; ++n) {
            const int y = 16 + 24 * (n - 1);
            struct Ocekavany {
                QLabel* popisek;
                QRect misto;
                Qt::Alignment zarovnani;
                QColor barva;
            };
            const Ocekavany popisky[] = {
                {dialog->lbl(n), QRect(16, y, 12, 13), Qt::AlignLeft, Namornicka},
                {dialog->lblJmeno(n), QRect(40, y, 97, 13), Qt::AlignLeft, Kastanova},
                {dialog->lblBody(n), QRect(152, y, 65, 13), Qt::AlignRight, Kastanova},
                {dialog->lblDatum(n), QRect(232, y, 65, 13), Qt::AlignRight, Kastanova},
            };
            for (const Ocekavany& o : popisky) {
                QVERIFY(o.popisek);
                QCOMPARE(o.popisek->geometry(), o.misto);
                QCOMPARE(o.popisek->alignment() & Qt::AlignHorizontal_Mask, o.zarovnani);
                QVERIFY(!o.popisek->wordWrap());
                QCOMPARE(o.popisek->textFormat(), Qt::PlainText);
                QCOMPARE(o.popisek->palette().color(QPalette::WindowText), o.barva);
                const QFont f = o.popisek->font();
                QCOMPARE(f.family(), QString("MS Sans Serif"));
                QCOMPARE(f.pixelSize(), 11);
                QVERIFY(f.bold());
                QCOMPARE(QFontInfo(f).family(), QString("Liberation Sans"));
            }
            QCOMPARE(dialog->lbl(n)->text(), QString("%1.").arg(n));
        }

        QPushButton* ok = dialog->btnOK();
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->geometry(), QRect(8, 144, 96, 25));
        // Beside it the chosen row's replay and its saving, off without a recording: greyed out
        // as the style greys a button, black while they can be pressed.
        struct Tlacitko {
            QPushButton* b;
            const char* text;
            QRect kde;
        };
        for (const Tlacitko& t :
             {Tlacitko{dialog->btnPrehrat(), "&Přehrát", {109, 144, 96, 25}},
              Tlacitko{dialog->btnUlozit(), "&Uložit...", {209, 144, 96, 25}}}) {
            QCOMPARE(t.b->text(), QString(t.text));
            QCOMPARE(t.b->geometry(), t.kde);
            QVERIFY(!t.b->isEnabled());
            QCOMPARE(t.b->palette().color(QPalette::Active, QPalette::ButtonText),
                     QColor(Qt::black));
            const QColor sede = t.b->palette().color(QPalette::Disabled, QPalette::ButtonText);
            QVERIFY2(sede != QColor(Qt::black), qPrintable(sede.name()));
            QCOMPARE(sede, dialog->palette().color(QPalette::Disabled, QPalette::ButtonText));
        }
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->font().bold());
        QCOMPARE(ok->font().pixelSize(), 11);
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(Qt::black));
        dialog->close();
    }

    void showsTheFileAsItIsAtEveryShow()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        ZapisTop({{"\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", 1500, 45000.25},
                  {std::string(255, 'W'), 900, 45000.9},
                  {"", 500, nan},
                  {"<b>Tag</b> & co", -300, 45001.0},
                  {"Eva", 700, 1e300}});
        dialog->show();
        const QStringList jmena{"Žluťoučký kůň", QString(255, 'W'), "", "<b>Tag</b> & co", "Eva"};
        const QStringList body{"1500", "900", "500", "-300", "700"};
        const QStringList data{KratkeDatum(2023, 3, 15), KratkeDatum(2023, 3, 15), "...",
                               KratkeDatum(2023, 3, 16), "..."};
        for (int n = 1; n <= 5; ++n) {
            // A name wider than its column ends in an ellipsis and shows whole as a tooltip.
            QLabel* jmeno = dialog->lblJmeno(n);
            const bool siroke = jmeno->fontMetrics().horizontalAdvance(jmena[n - 1]) > 97;
            QCOMPARE(siroke, n == 2);
            if (siroke) {
                QVERIFY(jmeno->text().endsWith(QChar(0x2026)));
                QVERIFY(jmena[n - 1].startsWith(jmeno->text().chopped(1)));
                QVERIFY(jmeno->fontMetrics().horizontalAdvance(jmeno->text()) <= 97);
                QCOMPARE(jmeno->toolTip(), jmena[n - 1]);
            } else {
                QCOMPARE(jmeno->text(), jmena[n - 1]);
                QCOMPARE(jmeno->toolTip(), QString());
            }
            QCOMPARE(dialog->lblBody(n)->text(), body[n - 1]);
            QCOMPARE(dialog->lblDatum(n)->text(), data[n - 1]);
        }
        // The date alone: two entries of one day read alike, whatever their time.
        QVERIFY(!data[0].contains(':'));

        // The long name stops at its label's right edge; nothing spills into the gap before
        // the score.
        const QImage obraz = dialog->grab().toImage();
        auto inkoust = [&](int x0, int x1, int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (obraz.pixelColor(x, y).red() > 0x60 &&
                        obraz.pixelColor(x, y).green() < 0x40)
                        ++n;
            return n;
        };
        QVERIFY(inkoust(120, 137, 40, 53) > 0);
        QCOMPARE(inkoust(137, 152, 40, 53), 0);
        dialog->close();

        ZapisTop({{"Nov\xFD", 42, 45000.0}});
        dialog->show();
        QCOMPARE(dialog->lblJmeno(1)->text(), QString("Nový"));
        QCOMPARE(dialog->lblBody(1)->text(), QString("42"));
        QCOMPARE(dialog->lblJmeno(2)->text(), QString(""));
        QCOMPARE(dialog->lblBody(2)->text(), QString("0"));
        dialog->close();
    }

    void enterClosesTheModalDialog()
    {
        ZapisTop({{"Adam", 900, 45000.5}});
        bool videt = false;
        QTimer::singleShot(0, dialog, [&] {
            videt = dialog->isVisible() && dialog->lblJmeno(1)->text() == "Adam";
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        okno->Hra().menuNejlepsiHraciClick();
        QVERIFY(videt);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // No table yet is a first start: the placeholders show without a box. A damaged table is
    // reported before they show, and stays as it was.
    void missingFileShowsPlaceholdersAndADamagedOneIsReported()
    {
        struct Pripad {
            qint64 bajtu; // -1: no file
            QString hlaseni;
        };
        for (const Pripad& p : {Pripad{-1, ""}, Pripad{1339, "Čtení za koncem souboru"}}) {
            QFile::remove(adresar->filePath("KOLVAR.TOP"));
            if (p.bajtu >= 0) {
                QFile f(adresar->filePath("KOLVAR.TOP"));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(QByteArray(p.bajtu, '\x01'));
            }
            QString hlaseni;
            QTimer zavirac;
            connect(&zavirac, &QTimer::timeout, this, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    hlaseni = box->text();
                    box->accept();
                }
            });
            zavirac.start(10);
            dialog->show();
            zavirac.stop();
            if (p.hlaseni.isEmpty()) {
                QCOMPARE(hlaseni, QString());
            } else {
                QVERIFY(hlaseni.contains("1004"));
                QVERIFY(hlaseni.endsWith(p.hlaseni + "  (KOLVAR.TOP)"));
            }
            for (int n = 1; n <= 5; ++n) {
                QCOMPARE(dialog->lblJmeno(n)->text(), QString("Neobsazeno"));
                QCOMPARE(dialog->lblBody(n)->text(), QString("0"));
                QVERIFY(dialog->lblDatum(n)->text() != "...");
            }
            dialog->close();
            const QFileInfo soubor(adresar->filePath("KOLVAR.TOP"));
            QCOMPARE(soubor.exists() ? soubor.size() : -1, p.bajtu);
        }
    }

    void typedNameEntersTheTableAndShows()
    {
        ZapisTop({{"Adam", 900, 45000.5}});
        QString titulek, vyzva;
        int delka = 0;
        QTimer::singleShot(0, dialog, [&] {
            auto* vstup = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* radek = vstup ? vstup->findChild<QLineEdit*>() : nullptr;
            if (!radek) return;
            titulek = vstup->windowTitle();
            vyzva = vstup->labelText();
            delka = radek->maxLength();
            radek->selectAll();
            radek->insert(QString(300, QChar(u'ř'))); // as pasted: the field keeps 255
            QTest::keyClick(radek, Qt::Key_Return);
        });
        QVERIFY(okno->Hra().TopForm->ZadejJmeno(1000));
        QCOMPARE(titulek, QString("Nejlepší hráč"));
        QCOMPARE(vyzva, QString("Zadejte své jméno:"));
        QCOMPARE(delka, 255);
        dialog->show();
        // The file keeps the whole name; the table shows it whole as a tooltip.
        QCOMPARE(dialog->lblJmeno(1)->toolTip(), QString(255, QChar(u'ř')));
        QVERIFY(dialog->lblJmeno(1)->text().endsWith(QChar(0x2026)));
        QCOMPARE(dialog->lblBody(1)->text(), QString("1000"));
        QCOMPARE(dialog->lblJmeno(2)->text(), QString("Adam"));
        dialog->close();
    }

    // The name box offers the account's name first, then the last name entered (also in a later
    // run); OK, and Return with it, do nothing while the name is blank.
    void nameBoxOffersTheLastNameAndRefusesABlankOne()
    {
        ZapisTop({{"Adam", 900, 45000.5}});
        struct Krok {
            const char* napsat; // typed over the offered name; nullptr: Return on it as offered
            QString nabidnuto;  // the name the box opens with
            bool ulozeno;       // a row is stored
        };
        const QString ucet = JmenoUctu();
        QVERIFY(!ucet.isEmpty());
        const Krok kroky[] = {
            {"", ucet, false},
            {"   ", ucet, false},
            {"Bára", ucet, true},
            {nullptr, "Bára", true},
        };
        int body = 1000;
        for (const Krok& k : kroky) {
            QString nabidnuto;
            bool okPovoleno = true;
            QTimer::singleShot(0, dialog, [&] {
                auto* vstup = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                auto* radek = vstup ? vstup->findChild<QLineEdit*>() : nullptr;
                if (!radek) return;
                nabidnuto = radek->text();
                if (k.napsat) {
                    radek->clear();
                    radek->insert(QString::fromUtf8(k.napsat));
                }
                okPovoleno = vstup->findChild<QDialogButtonBox*>()
                                 ->button(QDialogButtonBox::Ok)
                                 ->isEnabled();
                QTest::keyClick(radek, Qt::Key_Return);
                // A blank name: Return did nothing, the box waits; the player cancels.
                if (vstup->isVisible()) vstup->reject();
            });
            QCOMPARE(okno->Hra().TopForm->ZadejJmeno(++body), k.ulozeno);
            QCOMPARE(nabidnuto, k.nabidnuto);
            QCOMPARE(okPovoleno, k.ulozeno);
        }
        dialog->show();
        QCOMPARE(dialog->lblJmeno(1)->text(), QString("Bára"));
        QCOMPARE(dialog->lblJmeno(2)->text(), QString("Bára"));
        QCOMPARE(dialog->lblJmeno(3)->text(), QString("Adam"));
        dialog->close();

        // The next run opens the box with the name kept in kolvar.conf.
        const QString nastaveni = adresar->filePath("kolvar.conf");
        okno.reset();
        const std::string slozka = QFile::encodeName(adresar->path()).toStdString() + "/";
        okno = std::make_unique<MainWindow>(Slozky{slozka, slozka, {}}, nahoda, hudba, zvuk,
                                            nastaveni);
        QCOMPARE(QString::fromStdString(okno->Hra().TopForm->Jmeno), QString("Bára"));
    }

    // Control characters and direction overrides, typed or pasted into the name box or found in a
    // table written by something else, neither show nor go into the table; the other rows of
    // the file keep their bytes.
    void controlsAndDirectionMarksNeitherShowNorEnter()
    {
        ZapisTop({{"Ad\x1b[31mam\x85", 900, 45000.5}});
        QString videno;
        QTimer::singleShot(0, dialog, [&] {
            auto* vstup = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* radek = vstup ? vstup->findChild<QLineEdit*>() : nullptr;
            if (!radek) return;
            radek->clear();
            radek->insert(QString::fromUtf8("\u202EIv\a\u2066o\u200F\u0085 \u061CNov\u202Cák"));
            videno = radek->text();
            QTest::keyClick(radek, Qt::Key_Return);
        });
        QVERIFY(okno->Hra().TopForm->ZadejJmeno(1000));
        QCOMPARE(videno, QString::fromUtf8("Ivo Novák"));
        dialog->show();
        QCOMPARE(dialog->lblJmeno(1)->text(), QString::fromUtf8("Ivo Novák"));
        // 0x85 is "…" in the code page: a letter, not a control.
        QCOMPARE(dialog->lblJmeno(2)->text(), QString::fromUtf8("Ad[31mam…"));
        dialog->close();
        QFile f(adresar->filePath("KOLVAR.TOP"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        QCOMPARE(data[268], char(10));
        QCOMPARE(quint8(data[268 + 3]), quint8(0x1b ^ TTabulka::KlicJmen));
    }

    // A name the table's code page cannot keep as typed shows under the edit line as it will be
    // stored, before OK; the table then shows just that.
    void nameBoxShowsHowTheTableWillKeepTheName()
    {
        ZapisTop({{"Adam", 900, 45000.5}});
        struct Krok {
            const char* napsat;
            QString nahled; // empty: the line is hidden
        };
        const Krok kroky[] = {
            {"Karel Čapek", ""},
            {"Søren Núñez", "V tabulce bude: Soren Núnez"},
            {"Œdipe", "V tabulce bude: OEdipe"},
            {"Ötzi", ""},
        };
        QStringList nahledy;
        bool celyNahled = false;
        QTimer::singleShot(0, dialog, [&] {
            auto* vstup = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* radek = vstup ? vstup->findChild<QLineEdit*>() : nullptr;
            auto* nahled = vstup ? vstup->findChild<QLabel*>("nahledJmena") : nullptr;
            if (!radek || !nahled) return vstup ? vstup->reject() : void();
            for (const Krok& k : kroky) {
                radek->selectAll();
                radek->insert(QString::fromUtf8(k.napsat));
                nahledy << (nahled->isVisibleTo(vstup) ? nahled->text() : QString());
            }
            // A long name: the box grows until its line shows whole.
            radek->selectAll();
            radek->insert(QString::fromUtf8("Søren Kierkegaard Núñez Åström-Øresund"));
            QCoreApplication::processEvents();
            const QRect misto = nahled->geometry();
            celyNahled =
                nahled->isVisibleTo(vstup) && misto.width() >= nahled->sizeHint().width() &&
                misto.height() >= nahled->sizeHint().height() && vstup->rect().contains(misto);
            radek->selectAll();
            radek->insert(QString::fromUtf8("Søren Núñez"));
            if (const QByteArray snimek = qgetenv("KOLVAR_SNIMEK"); !snimek.isEmpty())
                vstup->grab().save(QString::fromLocal8Bit(snimek));
            QTest::keyClick(radek, Qt::Key_Return);
        });
        QVERIFY(okno->Hra().TopForm->ZadejJmeno(1000));
        QStringList cekane;
        for (const Krok& k : kroky) cekane << k.nahled;
        QCOMPARE(nahledy, cekane);
        QVERIFY(celyNahled);
        dialog->show();
        QCOMPARE(dialog->lblJmeno(1)->text(), QString("Soren Núnez"));
        dialog->close();
        // The name box offers the name as typed next time: kolvar.conf keeps it whole.
        QCOMPARE(QString::fromStdString(okno->Hra().TopForm->Jmeno), QString("Søren Núñez"));
    }

private:
    void ZapisTop(const std::vector<test::PolozkaTop>& polozky)
    {
        const auto data = test::ObrazTop(polozky);
        QFile f(adresar->filePath("KOLVAR.TOP"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()));
    }

    SystemNahoda nahoda;
    test::FakeMediaPlayer hudba;
    test::FakeMediaPlayer zvuk;
    std::unique_ptr<QTemporaryDir> adresar;
    std::unique_ptr<MainWindow> okno;
    TopForm* dialog = nullptr;
};

QTEST_MAIN(TopFormTest)
#include "TopFormTest.moc"
