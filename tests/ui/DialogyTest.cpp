// The about and rules dialogs as the player sees them: captions, sizes, every label with its
// text, place, font and colour, the legend's tile pictures, the OK buttons and the icon.
#include "TestovaciOkno.h"
#include "board/Obrazky.h"
#include "ui/look/Ikona.h"
#include "ui/settings/Jazyk.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>

using namespace kolvar;

// Registers Dialog with Qt's meta-type system, so QTest::addColumn<Dialog> and QFETCH can carry it
// as a column in the data-driven tests below.
Q_DECLARE_METATYPE(kolvar::Dialog)

namespace {

// Expected colour of the large lblKOLVAR heading, which is the same in both dialogs.
const QColor Navy(0x00, 0x00, 0x80);
// Red, yellow and green darkened just enough to read on the dialogs' face.
const QColor Cervena(0xDC, 0x00, 0x00);
// Expected colour of the rules dialog's bold signature line, lblPodpis.
const QColor Modra(0x00, 0x00, 0xFF);
// Expected colour of the about box's contact line.
const QColor Zluta(0x70, 0x70, 0x00);
// Expected colour of the rules dialog's contact line.
const QColor Zelena(0x00, 0x7F, 0x00);
// Expected colour of the six legend captions, which sit on the black legend ground.
const QColor Bila(0xFF, 0xFF, 0xFF);

// Both contact labels are expected to show the text of the build-time macro KOLVAR_KONTAKT, so the
// expected text follows the build rather than a literal written in the test.
const char* const Kontakt = KOLVAR_KONTAKT;

// Whether the picture has a pixel of this colour; small text is smoothed, so its stems come
// close to the colour without always reaching it exactly.
bool MaBarvu(const QImage& obraz, const QColor& barva)
{
    // Converting first makes pixel() return plain RGB whatever format the grab had, so only the
    // three colour channels count below.
    const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            const QColor p(o.pixel(x, y));
            // The distance is the sum of the absolute channel differences, with a limit of 48. A
            // smoothed pixel (0x10, 0x10, 0x90) against Navy gives 16 + 16 + 16 = 48 and still
            // matches; one more step on any channel fails. The first hit returns at once, and an
            // empty image returns false.
            if (std::abs(p.red() - barva.red()) + std::abs(p.green() - barva.green()) +
                    std::abs(p.blue() - barva.blue()) <=
                48)
                return true;
        }
    return false;
}

// Grabs the widget as it is rendered, children included, and normalises it to RGB32, so callers
// can mask pixels with 0xFFFFFF and compare them with 0xRRGGBB values.
QImage Snimek(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Runs the action, then `behem` once the modal dialog it opens is up, then closes that dialog.
QWidget* BehemModalniho(const std::function<void()>& otevri, const std::function<void()>& behem)
{
    // Stays null if no modal widget is up when the timer fires; the caller then gets nullptr back.
    QWidget* otevreny = nullptr;
    // The zero-delay shot is queued before otevri() runs, because otevri() blocks in the dialog's
    // own nested event loop. The lambda then fires from inside that loop, while the dialog is up.
    QTimer::singleShot(0, [&] {
        otevreny = QApplication::activeModalWidget();
        if (!otevreny) return;
        behem();
        // Rejecting ends the nested exec(), so otevri() can return; a modal widget that is not a
        // QDialog is left open.
        if (auto* d = qobject_cast<QDialog*>(otevreny)) d->reject();
    });
    otevri();
    return otevreny;
}

} // namespace

// Each private slot runs in order against one main window, made once in initTestCase and shared by
// every test. The language loop in the first test ends on Czech, and the Czech texts checked later
// depend on that.
class DialogyTest : public QObject {
    Q_OBJECT

private:
    // Gets the dialog from the main window, so every test sees the same instance, whether it is
    // shown or not.
    QDialog* Okno(Dialog d) const { return okno_->DialogOkno(d); }
    template <class T> T* Prvek(Dialog d, const char* jmeno) const
    {
        // Searches all descendants by object name. On a miss it logs the name and returns null,
        // and the caller is left to QVERIFY the pointer.
        T* w = Okno(d)->findChild<T*>(jmeno);
        if (!w) qWarning("missing %s", jmeno);
        return w;
    }

    // Owns the test environment; okno_ refers to the window it creates, so okno_ is valid only
    // while this object lives.
    test::TestovaciOkno testovaci_;
    // Null until initTestCase runs.
    MainWindow* okno_ = nullptr;

private slots:
    void initTestCase()
    {
        okno_ = &testovaci_.Vytvor();
        // Waiting until the window is exposed lets the later grabs, activation and key clicks
        // reach a real, mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(okno_));
    }

    // Every line of the about box keeps a margin from its right edge in every language; the box
    // widens only for a translation that needs it, its OK button at the right.
    void aboutBoxFitsItsLinesInEveryLanguage()
    {
        QDialog* d = Okno(Dialog::AboutForm);
        for (VolbaJazyka j : {VolbaJazyka::Anglictina, VolbaJazyka::Nemcina,
                              VolbaJazyka::Slovenstina, VolbaJazyka::Cestina}) {
            // Switching the language retranslates the labels; processEvents lets the queued
            // relayout run before anything is measured.
            okno_->SetJazyk(j);
            QCoreApplication::processEvents();
            for (const QLabel* l : d->findChildren<QLabel*>()) {
                // Only labels carrying the dynamic property kolvarDleTextu are measured: the ones
                // sized to their text.
                if (!l->property("kolvarDleTextu").toBool()) continue;
                // The text must end at least 16 pixels short of the right edge. A label at x 24
                // with a hint of 180 needs the box to be at least 24 + 180 + 16 = 220 wide.
                QVERIFY2(
                    l->x() + l->sizeHint().width() <= d->width() - 16,
                    qPrintable(QString("%1 %2: %3").arg(int(j)).arg(l->objectName(), l->text())));
            }
            auto* ok = d->findChild<QPushButton*>("btnOK");
            // QRect::right() is x + width - 1. With the box 241 wide the button must end at column
            // 218, which matches tlacitkoOK's rectangle: 144 + 75 - 1 = 218.
            QCOMPARE(ok->geometry().right(), d->width() - 23);
        }
        // Checked after the last language, Czech, against the same fixed size that ramecDialogu
        // expects for the about row.
        QCOMPARE(d->size(), QSize(241, 193));
    }

    void ramecDialogu_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("titulek");
        QTest::addColumn<QSize>("velikost");
        QTest::addColumn<int>("sirkaCary");
        // On the about box the rule runs from x 16 to 16 + 209 = 225, which leaves 16 pixels to
        // the right edge at 241.
        QTest::newRow("about") << Dialog::AboutForm << "O hře KOLVAR" << QSize(241, 193) << 209;
        // On the rules dialog the rule runs from x 16 to 16 + 521 = 537, which leaves 20 pixels to
        // the right edge at 557.
        QTest::newRow("rules") << Dialog::PopisForm << "KOLVAR pro Linux" << QSize(557, 497) << 521;
    }

    // Caption, fixed client size, only the close box, the icon; the common heading block.
    void ramecDialogu()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QString, titulek);
        QFETCH(QSize, velikost);
        QFETCH(int, sirkaCary);
        QDialog* d = Okno(dialog);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), titulek);
        // The dialogs exist before they are ever opened, so these checks look at the built but
        // hidden dialog.
        QVERIFY(!d->isVisible());
        QCOMPARE(d->size(), velikost);
        // Minimum and maximum equal to the size means the dialog cannot be resized.
        QCOMPARE(d->minimumSize(), velikost);
        QCOMPARE(d->maximumSize(), velikost);
        const Qt::WindowFlags f = d->windowFlags();
        QVERIFY(f.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowContextHelpButtonHint));
        // The icon is rendered at 32 x 32 and compared as ARGB32 with IkonaObrazek(), the same
        // drawing that the ikona test takes apart pixel by pixel.
        QCOMPARE(d->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 IkonaObrazek());

        auto* ikonka = Prvek<QLabel>(dialog, "imgIkonka");
        QVERIFY(ikonka);
        // The icon sits 24 pixels in from the top-left corner at its natural 32 x 32 size.
        QCOMPARE(ikonka->geometry(), QRect(24, 24, 32, 32));
        QCOMPARE(ikonka->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), IkonaObrazek());

        auto* cara = Prvek<QFrame>(dialog, "bvlPodtrzitko");
        QVERIFY(cara);
        // Only the rule's width differs between the two dialogs; it always starts at (16, 72) and
        // is 2 pixels high.
        QCOMPARE(cara->geometry(), QRect(16, 72, sirkaCary, 2));
        QCOMPARE(cara->frameShape(), QFrame::HLine);
        QCOMPARE(cara->frameShadow(), QFrame::Sunken);
        // An etched rule: a darker line over a lighter one, both differing from the face.
        const QImage obraz = Snimek(cara);
        const QColor tvar = d->palette().color(QPalette::Window);
        // The middle column of the rule is sampled, for example column 104 on the about box (209 /
        // 2). Row 0 must be darker than the window face and darker than row 1 below it.
        QVERIFY(QColor(obraz.pixel(sirkaCary / 2, 0)).lightness() < tvar.lightness());
        QVERIFY(QColor(obraz.pixel(sirkaCary / 2, 0)).lightness() <
                QColor(obraz.pixel(sirkaCary / 2, 1)).lightness());
    }

    void popisky_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QPoint>("misto");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("vyska"); // font pixel size
        QTest::addColumn<bool>("tucne");
        QTest::addColumn<bool>("podtrzene");
        QTest::addColumn<QColor>("barva"); // invalid: the window text colour
        QTest::addColumn<QSize>("pevna");  // invalid: sized to its text

        // A default-constructed QSize and QColor are both invalid. popisky reads the invalid size
        // as "sized to its text" and the invalid colour as "the window text colour".
        const QSize vlastni;
        const QColor bezna;
        for (Dialog d : {Dialog::AboutForm, Dialog::PopisForm}) {
            // The dialog prefix keeps row names unique when both dialogs have a label of the same
            // name, for example "about lblKOLVAR" and "rules lblKOLVAR".
            const char* k = d == Dialog::AboutForm ? "about " : "rules ";
            auto radek = [k](const char* jmeno) {
                // QTest::newRow returns a reference; the lambda hands back its address, and each
                // caller dereferences it and streams the values in the same order the columns were
                // declared.
                return &QTest::newRow(QByteArray(k).append(jmeno).constData());
            };
            *radek("lblKOLVAR") << d << "lblKOLVAR" << QPoint(80, 16) << "KOLVAR" << 32 << true
                                << false << Navy << vlastni;
            *radek("lblProWins") << d << "lblProWins" << QPoint(80, 48) << "pro Linux" << 11
                                 << false << false << bezna << QSize(137, 13);
        }

        // Rows that exist only in the about box.
        auto about = [](const char* jmeno) {
            return &QTest::newRow(QByteArray("about ").append(jmeno).constData());
        };
        *about("lblVerze") << Dialog::AboutForm << "lblVerze" << QPoint(24, 88) << "Verze 1.3" << 11
                           << false << false << bezna << vlastni;
        *about("lblPodpis") << Dialog::AboutForm << "lblPodpis" << QPoint(24, 104)
                            << "Linuxová verze: tým KOLVAR pro Linux" << 11 << false << false
                            << bezna << vlastni;
        *about("lblKontakt") << Dialog::AboutForm << "lblKontakt" << QPoint(24, 120)
                             << QString(Kontakt) << 11 << false << false << Zluta << vlastni;

        // Rows that exist only in the rules dialog.
        auto pravidla = [](const char* jmeno) {
            return &QTest::newRow(QByteArray("rules ").append(jmeno).constData());
        };
        *pravidla("lblPravidla") << Dialog::PopisForm << "lblPravidla" << QPoint(336, 24)
                                 << "Pravidla hry ..." << 16 << true << true << Cervena << vlastni;
        // The rules text lines all use the 11-pixel regular font in the window text colour, sized
        // to their text. Lines step 16 pixels down, and a line that starts a paragraph is indented
        // to x 32 instead of 16.
        const struct {
            const char* jmeno;
            int x, y;
            const char* text;
        } texty[] = {
            {"lblText1", 32, 88,
             "Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před "
             "několika lety na Amize."},
            {"lblText2", 16, 104,
             "Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem "
             "je čtverečková síť. Některá"},
            {"lblText3", 16, 120,
             "políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat "
             "prodlužujícího se hada, nenarazit do"},
            {"lblText4", 16, 136,
             "žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i "
             "nepřátelští hráči"},
            {"lblText5", 16, 152,
             "(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo "
             "začne pomalu mizet."},
            {"lblText6", 16, 168,
             "Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body "
             "lze navíc získat sběrem"},
            {"lblText7", 16, 184,
             "červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je "
             "život navíc - objeví se jen"},
            {"lblText8", 16, 200,
             "málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ..."},
            {"lblText9", 32, 232,
             "Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze "
             "jeden stisk pro změnu"},
            {"lblText10", 16, 248,
             "směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen "
             "kličkujte mezi všemi"},
            {"lblText11", 16, 264, "možnými překážkami a sbírejte body a hlavně životy."},
            {"lblText12", 384, 272, "Děkuji, že jste hrál(a) tuto hru"},
            // Playing together and the replays, under the legend.
            {"lblHraci1", 32, 376,
             "Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, další "
             "ovladači."},
            {"lblHraci2", 16, 392,
             "Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, vyhrává ten s "
             "nejvíce body."},
            {"lblZaznamy1", 32, 416,
             "Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem Přehrát, "
             "jiné přes Hra."},
            {"lblZaznamy2", 16, 432,
             "Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc je "
             "ukončí."},
        };
        // Adds one row per text line, with the shared font, colour and sizing values.
        for (const auto& t : texty)
            *pravidla(t.jmeno) << Dialog::PopisForm << t.jmeno << QPoint(t.x, t.y) << t.text << 11
                               << false << false << bezna << vlastni;
        // The captions beside the legend pictures, in two rows 24 pixels apart.
        const struct {
            const char* jmeno;
            int x, y;
            const char* text;
        } legenda[] = {
            {"lbl200Bodu", 64, 310, "+200 bodů"},  {"lbl500Bodu", 64, 334, "+500 bodů"},
            {"lblZivot", 168, 310, "extra život"}, {"lblZacatek", 168, 334, "začátek"},
            {"lblZed", 280, 310, "zeď"},           {"lblNepritel", 280, 334, "nepřítel"},
        };
        // The legend captions differ from the text lines only in being white.
        for (const auto& t : legenda)
            *pravidla(t.jmeno) << Dialog::PopisForm << t.jmeno << QPoint(t.x, t.y) << t.text << 11
                               << false << false << Bila << vlastni;
        *pravidla("lblPodpis") << Dialog::PopisForm << "lblPodpis" << QPoint(384, 288)
                               << "Tým KOLVAR pro Linux" << 11 << true << false << Modra
                               << QSize(137, 13);
        *pravidla("lblKontakt") << Dialog::PopisForm << "lblKontakt" << QPoint(384, 300)
                                << QString(Kontakt) << 11 << false << false << Zelena
                                << QSize(145, 13);
    }

    // Every label where it belongs, with its text whole, its font (Liberation Sans standing in
    // for "MS Sans Serif") and its colour as painted.
    void popisky()
    {
        // Each row names one label; every fetch has to match the column types declared in
        // popisky_data.
        QFETCH(Dialog, dialog);
        QFETCH(QString, jmeno);
        QFETCH(QPoint, misto);
        QFETCH(QString, text);
        QFETCH(int, vyska);
        QFETCH(bool, tucne);
        QFETCH(bool, podtrzene);
        QFETCH(QColor, barva);
        QFETCH(QSize, pevna);

        // findChild takes a char pointer; the object names here are plain ASCII, so the Latin-1
        // conversion keeps them unchanged.
        auto* l = Prvek<QLabel>(dialog, jmeno.toLatin1().constData());
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->pos(), misto);
        // QFontInfo reports the font that was actually resolved, so a family that is not installed
        // shows up here as a different family name.
        const QFontInfo info(l->font());
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QCOMPARE(info.pixelSize(), vyska);
        QCOMPARE(info.bold(), tucne);
        QCOMPARE(info.underline(), podtrzene);
        // No label takes the focus; tlacitkoOK relies on the same rule for the whole dialog.
        QCOMPARE(l->focusPolicy(), Qt::NoFocus);

        const QFontMetrics fm(l->font());
        QVERIFY2(fm.horizontalAdvance(text) <= l->width(), "the text is cut off");
        // Fixed-size labels are exempt from the height check and get their own checks below.
        QVERIFY(fm.height() <= l->height() || pevna.isValid());
        if (pevna.isValid()) {
            QCOMPARE(l->size(), pevna);
            // Fixed-size labels must centre their text and leave their background unpainted, so
            // the dialog face shows around the text.
            QVERIFY(l->alignment().testFlag(Qt::AlignHCenter));
            QVERIFY(!l->autoFillBackground());
        } else {
            // Sized to its text, no wider.
            QVERIFY(l->width() <= fm.horizontalAdvance(text) + 2);
        }
        // An invalid colour in the row falls back to the dialog palette's window text colour.
        const QColor ocekavana =
            barva.isValid() ? barva : Okno(dialog)->palette().color(QPalette::WindowText);
        QCOMPARE(l->palette().color(QPalette::WindowText), ocekavana);
        // A matching palette entry alone does not prove the label paints with it, so the grab is
        // also searched, within MaBarvu's tolerance.
        QVERIFY2(MaBarvu(Snimek(l), ocekavana), "the text is not painted in its colour");
    }

    // Nothing sticks out of the client area, nothing is cut at its edge.
    void vseUvnitrDialogu_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::newRow("about") << Dialog::AboutForm;
        QTest::newRow("rules") << Dialog::PopisForm;
    }
    void vseUvnitrDialogu()
    {
        QFETCH(Dialog, dialog);
        QDialog* d = Okno(dialog);
        // Only direct children are taken; widgets nested deeper are covered by their parent's
        // rectangle.
        const auto prvky = d->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Requiring more than five children keeps an empty or wrongly looked-up dialog from
        // passing with nothing checked.
        QVERIFY(prvky.size() > 5);
        for (QWidget* w : prvky) {
            // QRect::contains(QRect) needs the whole child rectangle inside the dialog, not just
            // an overlap.
            QVERIFY2(d->rect().contains(w->geometry()), qPrintable(w->objectName()));
            // For a label with text, the text's own width counted from the label's x must also end
            // inside the dialog. This catches text running past the edge even when the label's
            // rectangle fits. Labels without text, such as picture labels, are skipped.
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
                QVERIFY2(l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text()) <=
                             d->width(),
                         qPrintable(l->objectName()));
        }
    }

    // The legend: black ground, tile copies with the start pieces' black turned dark.
    void legenda_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QPoint>("misto");
        // dlazdice is an index into Obrazky(); cernaJako is the colour expected wherever that tile
        // has a 0 pixel, and 0 there means the tile is shown unchanged.
        QTest::addColumn<int>("dlazdice");
        QTest::addColumn<uint>("cernaJako");
        QTest::newRow("red ring") << "img200Bodu" << QPoint(48, 312) << 118 << 0x000000u;
        QTest::newRow("yellow ring") << "img500Bodu" << QPoint(48, 336) << 119 << 0x000000u;
        QTest::newRow("life ring") << "imgZivot" << QPoint(152, 312) << 120 << 0x000000u;
        QTest::newRow("start piece") << "imgZacatek" << QPoint(152, 336) << 8 << 0x7C2828u;
        QTest::newRow("green wall") << "imgZed" << QPoint(256, 312) << 2 << 0x000000u;
        QTest::newRow("enemy start") << "imgNepritel1" << QPoint(252, 336) << 74 << 0x7C7C28u;
        QTest::newRow("enemy head") << "imgNepritel2" << QPoint(262, 336) << 75 << 0x000000u;
    }
    void legenda()
    {
        QFETCH(QString, jmeno);
        QFETCH(QPoint, misto);
        QFETCH(int, dlazdice);
        QFETCH(uint, cernaJako);

        auto* obrazek = Prvek<QWidget>(Dialog::PopisForm, jmeno.toLatin1().constData());
        QVERIFY(obrazek);
        // Each picture is exactly one 10 x 10 tile at the given place.
        QCOMPARE(obrazek->geometry(), QRect(misto, QSize(10, 10)));
        const QImage obraz = Snimek(obrazek);
        QCOMPARE(obraz.size(), QSize(10, 10));
        const Dlazdice& d = Obrazky()[dlazdice];
        int prebarvenych = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const uint puvodni = d.Pixel(x, y);
                // A 0 pixel of the tile is expected as cernaJako and any other pixel as it is. In
                // the "start piece" row a 0 tile pixel must show 0x7C2828.
                const uint ocekavany = puvodni == 0 ? cernaJako : puvodni;
                // Counts the pixels that had to be recoloured; rows with cernaJako 0 add nothing.
                prebarvenych += puvodni == 0 && cernaJako != 0;
                // The grab's alpha byte is masked off before comparing with the tile's RGB value.
                QCOMPARE(obraz.pixel(x, y) & 0xFFFFFFu, ocekavany);
            }
        // The start pieces do have black corners to recolour.
        QCOMPARE(prebarvenych > 0, cernaJako != 0);

        auto* pozadi = Prvek<QWidget>(Dialog::PopisForm, "shpCernePozadi");
        QVERIFY(pozadi);
        // The black ground spans x 32 to 352 and y 296 to 360; each picture must lie wholly inside
        // it.
        QCOMPARE(pozadi->geometry(), QRect(32, 296, 321, 65));
        QVERIFY(pozadi->geometry().contains(obrazek->geometry()));
    }

    void legendaNaCernem()
    {
        QDialog* d = Okno(Dialog::PopisForm);
        // Grabs the whole dialog once, so the points sampled below are taken in dialog
        // coordinates.
        const QImage cely = Snimek(d);
        auto* pozadi = Prvek<QWidget>(Dialog::PopisForm, "shpCernePozadi");
        const QRect r = pozadi->geometry();
        // QRect's corner accessors are inclusive (topRight is x + width - 1), so all five points
        // lie on the background itself.
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
            QCOMPARE(QColor(cely.pixel(p)), QColor(Qt::black));
        for (const char* jmeno :
             {"lbl200Bodu", "lbl500Bodu", "lblZivot", "lblZacatek", "lblZed", "lblNepritel"}) {
            auto* l = Prvek<QLabel>(Dialog::PopisForm, jmeno);
            QVERIFY(r.contains(l->geometry()));
            // The caption's top-left pixel must show black: the dark ground, not the dialog face.
            QCOMPARE(QColor(Snimek(l).pixel(0, 0)), QColor(Qt::black));
        }
    }

    void tlacitkoOK_data()
    {
        QTest::addColumn<Dialog>("dialog");
        QTest::addColumn<QRect>("misto");
        QTest::newRow("about") << Dialog::AboutForm << QRect(144, 152, 75, 25);
        // The rules dialog's OK button ends at 392 + 129 - 1 = 520, the same column as the heading
        // rule (16 + 521 - 1).
        QTest::newRow("rules") << Dialog::PopisForm << QRect(392, 456, 129, 25);
    }
    // OK is the default button and the only control taking the focus; it closes the dialog.
    void tlacitkoOK()
    {
        QFETCH(Dialog, dialog);
        QFETCH(QRect, misto);
        QDialog* d = Okno(dialog);
        auto* ok = Prvek<QPushButton>(dialog, "btnOK");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->geometry(), misto);
        QVERIFY(ok->isDefault());
        // This search is recursive, so nested widgets must refuse the focus as well.
        for (QWidget* w : d->findChildren<QWidget*>())
            QVERIFY2(w == ok || w->focusPolicy() == Qt::NoFocus, qPrintable(w->objectName()));

        QWidget* zaostreny = nullptr;
        // d->exec() blocks in the dialog's loop. QTRY_VERIFY waits there until the dialog is
        // active, and only then is the focus widget read.
        const QWidget* otevreny = BehemModalniho([d] { d->exec(); },
                                                 [&] {
                                                     QTRY_VERIFY(d->isActiveWindow());
                                                     zaostreny = QApplication::focusWidget();
                                                 });
        // The modal widget found while it was open must be this very dialog.
        QCOMPARE(otevreny, d);
        QCOMPARE(zaostreny, ok);

        bool zavrel = false;
        // The click runs from inside exec's loop. zavrel is sampled right after the click, before
        // exec() returns, so it shows that the click alone hid the dialog.
        QTimer::singleShot(0, [&] {
            QTest::mouseClick(ok, Qt::LeftButton);
            zavrel = !d->isVisible();
        });
        QCOMPARE(d->exec(), int(QDialog::Accepted));
        QVERIFY(zavrel);

        // Enter presses the default button.
        QTimer::singleShot(0, [d] { QTest::keyClick(d, Qt::Key_Return); });
        // Accepted through Return shows that the OK button is the one Return presses, as
        // isDefault() promised.
        QCOMPARE(d->exec(), int(QDialog::Accepted));
    }

    // Help menu: F1 opens the rules, "O hře KOLVAR..." the about dialog, centred on the screen
    // however the main window lies; opening them again shows the same picture.
    void otevreniZMenu()
    {
        // With the main window in the top-left corner, a dialog centred on its parent would miss
        // the screen's centre, so the check below tells the two cases apart.
        okno_->move(0, 0);
        okno_->activateWindow();
        // The F1 shortcut only reaches an active window.
        QTRY_VERIFY(okno_->isActiveWindow());
        QImage prvniPravidla, prvniAbout;
        QRect kdePravidla;
        QWidget* o = BehemModalniho([this] { QTest::keyClick(okno_, Qt::Key_F1); },
                                    [&] {
                                        QWidget* d = QApplication::activeModalWidget();
                                        prvniPravidla = Snimek(d);
                                        // frameGeometry includes the decorations, so the centre
                                        // compared is that of the whole framed window.
                                        kdePravidla = d->frameGeometry();
                                    });
        QCOMPARE(o, Okno(Dialog::PopisForm));
        const QPoint stred = okno_->screen()->availableGeometry().center();
        // The Manhattan distance allows rounding: off by 1 in both x and y (2) passes, off by 3 in
        // x alone fails.
        QVERIFY2((kdePravidla.center() - stred).manhattanLength() <= 2, "not centred");

        // The about dialog is opened by triggering its action directly rather than through the
        // menu.
        o = BehemModalniho([this] { okno_->Akce(Polozka::menuOHreKOLVAR)->trigger(); },
                           [&] { prvniAbout = Snimek(QApplication::activeModalWidget()); });
        QCOMPARE(o, Okno(Dialog::AboutForm));

        // Each reopening is compared pixel for pixel with the first grab, so any change in size,
        // layout or text between openings fails.
        for (int i = 0; i < 3; ++i) {
            QImage znovu;
            BehemModalniho([this] { okno_->Akce(Polozka::menuPravidlaHry)->trigger(); },
                           [&] { znovu = Snimek(QApplication::activeModalWidget()); });
            QCOMPARE(znovu, prvniPravidla);
            BehemModalniho([this] { okno_->Akce(Polozka::menuOHreKOLVAR)->trigger(); },
                           [&] { znovu = Snimek(QApplication::activeModalWidget()); });
            QCOMPARE(znovu, prvniAbout);
        }
    }

    // The window icon: 32 x 32, a transparent ground, only classic 16-colour values, a black
    // body along the main diagonal with yellow pins on both sides.
    void ikona()
    {
        const QImage ikona = IkonaObrazek();
        QCOMPARE(ikona.size(), QSize(32, 32));
        QVERIFY(ikona.hasAlphaChannel());
        // The only RGB values an opaque pixel may have.
        static const QList<QRgb> paleta{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
        int pruhlednych = 0;
        int zlutychNad = 0, zlutychPod = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = ikona.pixel(x, y);
                // Fully transparent pixels are skipped and counted; every other pixel must be
                // fully opaque (alpha 255), so no semi-transparent edges pass.
                if (qAlpha(p) == 0) {
                    ++pruhlednych;
                    continue;
                }
                QCOMPARE(qAlpha(p), 255);
                // Alpha is stripped before the palette lookup; a failing pixel is reported in hex.
                QVERIFY2(paleta.contains(p & 0xFFFFFF), qPrintable(QString::number(p, 16)));
                // Yellow pixels are sorted by side of the main diagonal: x > y is the upper-right
                // side, and the diagonal itself counts as the lower side.
                if ((p & 0xFFFFFF) == 0xFFFF00) (x > y ? zlutychNad : zlutychPod)++;
            }
        // More than half of the 1024 pixels, at least 513, must be transparent.
        QVERIFY(pruhlednych > 32 * 32 / 2);
        for (QPoint roh : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31),
                           QPoint(28, 3), QPoint(3, 28)})
            QCOMPARE(qAlpha(ikona.pixel(roh)), 0);
        // Only the RGB part is checked along the diagonal from (10, 10) to (23, 23).
        for (int i = 10; i < 24; ++i) QCOMPARE(ikona.pixel(i, i) & 0xFFFFFF, 0x000000u);
        QVERIFY(zlutychNad > 10);
        QVERIFY(zlutychPod > 10);

        // Enlarged copies keep every pixel a sharp square.
        const QImage velka = IkonaObrazek(8);
        QCOMPARE(velka.size(), QSize(256, 256));
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) QCOMPARE(velka.pixel(x, y), ikona.pixel(x / 8, y / 8));

        // The main window carries it, the best-players dialog too.
        const auto jako = [](const QIcon& i) {
            // Renders an icon at 32 x 32 and converts it to ARGB32, so it compares directly with
            // IkonaObrazek().
            return i.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(jako(okno_->windowIcon()), ikona);
        // The best-players dialog, TopForm, must carry the same icon.
        QCOMPARE(jako(okno_->DialogOkno(Dialog::TopForm)->windowIcon()), ikona);
    }

    // The PNG files installed into the icon theme are the same drawing, enlarged.
    void ikonyKInstalaci()
    {
        const QString koren = qEnvironmentVariable("KOLVAR_IKONY_DIR");
        // The directory comes from the environment; the test fails if it is not set.
        QVERIFY(!koren.isEmpty());
        for (int nasobek : {1, 2, 4, 8}) {
            const int n = 32 * nasobek;
            // %2 appears twice, so factor 2 reads <root>/64x64/apps/kolvar.png.
            const QImage soubor(QString("%1/%2x%2/apps/kolvar.png").arg(koren).arg(n));
            QCOMPARE(soubor.size(), QSize(n, n));
            // Each file is compared with the drawing enlarged by the same factor.
            QCOMPARE(soubor.convertToFormat(QImage::Format_ARGB32), IkonaObrazek(nasobek));
        }
    }
};

QTEST_MAIN(DialogyTest)
#include "DialogyTest.moc"
