/*
 * Builds the rules dialog from widgets at fixed positions: two tables of text lines, each line its
 * own label, then a black legend panel with copies of board tiles beside white captions, then the
 * thanks, the signature, the contact line and the OK button. Every text is kept as its Czech
 * source, marked with QT_TRANSLATE_NOOP so the translation tools collect it, and handed with its
 * context to Prekladany. On a language change, PrelozOkno is run over the whole window. The
 * legend's pictures are copies of tiles from Obrazky(), so a tile whose black would vanish on the
 * panel can show that black in another colour.
 */
#include "ui/dialogs/PopisForm.h"

#include "board/Obrazky.h"
#include "ui/look/Vzhled.h"

#include <QEvent>
#include <QLabel>

#include <array>

#ifndef KOLVAR_KONTAKT
// Used unless the build defines its own contact line.
#define KOLVAR_KONTAKT "kolvar@example.org"
#endif

namespace kolvar {

namespace {

// One label of the dialog: its object name, its top-left corner in dialog pixels and its
// untranslated text. The lines of a paragraph sit 16 px apart, and only the first line starts at x
// 32 instead of 16, which gives the indent.
struct Radek {
    const char* jmeno;
    int x, y;
    const char* text;
};

// Two paragraphs, their first lines indented.
constexpr std::array<Radek, 11> Pravidla{{
    {"lblText1", 32, 88,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "Jde o poměrně známou jednoduchou hru, kterou jsem já sám poprvé viděl už před několika "
         "lety na Amize.")},
    {"lblText2", 16, 104,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "Princip hry je velmi prostý, ale hra samotná je mnohdy dost náročná. Hracím polem je "
         "čtverečková síť. Některá")},
    {"lblText3", 16, 120,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "políčka jsou volná, jiná jsou obsazena zdmi. Úkolem hráče je ovládat prodlužujícího se "
         "hada, nenarazit do")},
    {"lblText4", 16, 136,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "žádné překážky a získat co nejvíce bodů. V cestě mu však překáží nejen zdi, ale i "
         "nepřátelští hráči")},
    {"lblText5", 16, 152,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "(jednobarevní hadi). Pokud nepřátelský had do něčeho nabourá, zemře a jeho tělo začne "
         "pomalu mizet.")},
    {"lblText6", 16, 168,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "Úroveň pro přeživšího hráče úspěšně končí se zmizením posledního zlého hada. Body lze "
         "navíc získat sběrem")},
    {"lblText7", 16, 184,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "červených (+200 bodů) a žlutých (+500 bodů) koleček. Světle modré kolečko je život navíc "
         "- objeví se jen")},
    {"lblText8", 16, 200,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "málokdy. V dalších úrovních přibývá hadů a prostoru mezi zdmi naopak ubývá ...")},
    {"lblText9", 32, 232,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "Hada (toho pruhoveného) ovládejte kurzorovými šipkami. Klávesy nedržte, pouze jeden "
         "stisk pro změnu")},
    {"lblText10", 16, 248,
     QT_TRANSLATE_NOOP(
         "PopisForm",
         "směru. Na začátku každé úrovně nejprve udejte počáteční směr pohybu. Potom už jen "
         "kličkujte mezi všemi")},
    {"lblText11", 16, 264,
     QT_TRANSLATE_NOOP("PopisForm", "možnými překážkami a sbírejte body a hlavně životy.")},
}};

// Playing together and the replays, under the legend: two paragraphs, their first lines indented.
constexpr std::array<Radek, 4> Spolecne{{
    {"lblHraci1", 32, 376,
     QT_TRANSLATE_NOOP("PopisForm",
                       "Hrát mohou až čtyři (Hra → Hráči): první šipkami, druhý klávesami W A S D, "
                       "další ovladači.")},
    {"lblHraci2", 16, 392,
     QT_TRANSLATE_NOOP("PopisForm",
                       "Kdo čím řídí, určíte v Hra → Hráči → Ovládání. Každý má pět životů, "
                       "vyhrává ten s nejvíce body.")},
    {"lblZaznamy1", 32, 416,
     QT_TRANSLATE_NOOP("PopisForm",
                       "Každá hra se nahrává. Hry v tabulce Nejlepší hráči přehrajete tlačítkem "
                       "Přehrát, jiné přes Hra.")},
    {"lblZaznamy2", 16, 432,
     QT_TRANSLATE_NOOP("PopisForm",
                       "Při přehrávání mění klávesy 1, 2 a 4 rychlost, P přehrávání zastaví, Esc "
                       "je ukončí.")},
}};

// A picture of the legend: a copy of tile v, its black pixels in cernaJako when given (the
// start pieces are drawn on black on the board and would vanish on the legend's black).
struct Obrazek {
    const char* jmeno;
    int x, y;
    // Index into Obrazky(); it must be a valid tile number.
    int v;
    // The colour that replaces the tile's pure-black pixels; Cerna leaves them black.
    QRgb cernaJako;
};

// Compared with raw tile pixels, which carry no alpha byte here, and also used as the cernaJako
// that changes nothing.
constexpr QRgb Cerna = 0x000000;

// Each picture lies 16 to 24 px left of its caption in Legenda and 2 px below it. The two enemy
// tiles sit 10 px apart at x 252 and 262 and share one caption.
constexpr std::array<Obrazek, 7> ObrazkyLegendy{{
    {"img200Bodu", 48, 312, Bonus200, Cerna},
    {"img500Bodu", 48, 336, Bonus500, Cerna},
    {"imgZivot", 152, 312, ExtraZivot, Cerna},
    {"imgZacatek", 152, 336, 8, 0x7C2828},
    {"imgZed", 256, 312, 2, Cerna},
    {"imgNepritel1", 252, 336, 74, 0x7C7C28},
    {"imgNepritel2", 262, 336, 75, Cerna},
}};

// The legend's captions are separate widgets on top of the black panel, so the loop in the
// constructor gives each one its own black background.
constexpr std::array<Radek, 6> Legenda{{
    {"lbl200Bodu", 64, 310, QT_TRANSLATE_NOOP("PopisForm", "+200 bodů")},
    {"lbl500Bodu", 64, 334, QT_TRANSLATE_NOOP("PopisForm", "+500 bodů")},
    {"lblZivot", 168, 310, QT_TRANSLATE_NOOP("PopisForm", "extra život")},
    {"lblZacatek", 168, 334, QT_TRANSLATE_NOOP("PopisForm", "začátek")},
    {"lblZed", 280, 310, QT_TRANSLATE_NOOP("PopisForm", "zeď")},
    {"lblNepritel", 280, 334, QT_TRANSLATE_NOOP("PopisForm", "nepřítel")},
}};

// Copies the tile pixel by pixel into a new RGB32 image and forces the alpha byte to FF, which
// that format requires. For example, with cernaJako 0x7C2828 a pixel 0x000000 becomes 0xFF7C2828,
// and any other pixel p becomes 0xFF000000 | p.
QImage KopieDlazdice(int v, QRgb cernaJako)
{
    const Dlazdice& d = Obrazky()[v];
    QImage obraz(VELIKOST_DLAZDICE, VELIKOST_DLAZDICE, QImage::Format_RGB32);
    for (int y = 0; y < VELIKOST_DLAZDICE; ++y)
        for (int x = 0; x < VELIKOST_DLAZDICE; ++x) {
            const std::uint32_t p = d.Pixel(x, y);
            obraz.setPixel(x, y, 0xFF000000u | (p == Cerna ? cernaJako : p));
        }
    return obraz;
}

// Without setAutoFillBackground the widget would not paint its Window colour and would show its
// parent's background instead.
void NaCernem(QWidget* w, const QColor& popredi)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, popredi);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

PopisForm::PopisForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    // The caption is left empty here; Prekladany sets it on the next line.
    PripravDialog(*this, QString(), 557, 497);
    // The dialog's caption uses the main window's context and text, so it is translated the same
    // way as the main window's title.
    Prekladany(this, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "KOLVAR pro Linux"));
    Zahlavi(*this, 521);

    // Created with empty text in dark red; the bold, 16-pixel, underlined font is set before
    // Prekladany fills in the translated heading.
    QLabel* nadpis = Popisek(this, "lblPravidla", QString(), 336, 24, QColor(0xDC, 0x00, 0x00));
    QFont f = PismoDialogu(true);
    f.setPixelSize(16);
    f.setUnderline(true);
    nadpis->setFont(f);
    Prekladany(nadpis, "PopisForm", QT_TRANSLATE_NOOP("PopisForm", "Pravidla hry ..."));

    // Both tables are laid out the same way: a label at the row's position, with its text put in
    // through Prekladany.
    for (const Radek& r : Pravidla)
        Prekladany(Popisek(this, r.jmeno, QString(), r.x, r.y), "PopisForm", r.text);
    for (const Radek& r : Spolecne)
        Prekladany(Popisek(this, r.jmeno, QString(), r.x, r.y), "PopisForm", r.text);

    // The panel spans x 32–353 and y 296–361 and covers both legend rows. It is created before the
    // pictures and captions, so as an earlier sibling it lies beneath them.
    auto* pozadi = new QWidget(this);
    pozadi->setObjectName("shpCernePozadi");
    pozadi->setGeometry(32, 296, 321, 65);
    NaCernem(pozadi, Qt::white);
    // The pictures are plain labels holding a pixmap, each exactly one tile in size.
    for (const Obrazek& o : ObrazkyLegendy) {
        auto* obrazek = new QLabel(this);
        obrazek->setObjectName(o.jmeno);
        obrazek->setPixmap(QPixmap::fromImage(KopieDlazdice(o.v, o.cernaJako)));
        obrazek->setGeometry(o.x, o.y, VELIKOST_DLAZDICE, VELIKOST_DLAZDICE);
    }
    // Each caption gets the panel's black background and white text.
    for (const Radek& r : Legenda) {
        QLabel* popisek = Popisek(this, r.jmeno, QString(), r.x, r.y);
        NaCernem(popisek, Qt::white);
        Prekladany(popisek, "PopisForm", r.text);
    }

    Prekladany(Popisek(this, "lblText12", QString(), 384, 272), "PopisForm",
               QT_TRANSLATE_NOOP("PopisForm", "Děkuji, že jste hrál(a) tuto hru"));
    // Fixed at 137×13 px and blue. The bold font is applied after the text is set.
    QLabel* podpis =
        PevnyPopisek(this, "lblPodpis", QString(), 384, 288, 137, 13, QColor(0x00, 0x00, 0xFF));
    Prekladany(podpis, "PopisForm", QT_TRANSLATE_NOOP("PopisForm", "Tým KOLVAR pro Linux"));
    podpis->setFont(PismoDialogu(true));
    // Green darkened just enough to read on the dialog's face (4.5 : 1).
    PevnyPopisek(this, "lblKontakt", KOLVAR_KONTAKT, 384, 300, 145, 13, QColor(0x00, 0x7F, 0x00));
    // Its text comes from TlacitkoOK.
    TlacitkoOK(*this, 392, 456, 129, 25);
}

// The texts are restored before the base class handles the event.
void PopisForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) PrelozOkno(this);
    QDialog::changeEvent(event);
}

} // namespace kolvar
