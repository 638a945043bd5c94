#include "ui/look/Vzhled.h"

#include "ui/look/Ikona.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextDocument>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

namespace kolvar {

namespace {

// Centres its dialog on the screen each time it is shown, before it appears; the toolkit
// alone would centre it over the main window.
class Vystredeni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::Show) {
            auto* okno = static_cast<QWidget*>(objekt);
            if (QScreen* obrazovka = okno->screen()) {
                QRect r = okno->frameGeometry();
                r.moveCenter(obrazovka->availableGeometry().center());
                okno->move(r.topLeft());
            }
        }
        return false;
    }
};

void Obarvi(QLabel* popisek, const QColor& barva)
{
    if (!barva.isValid()) return;
    QPalette pal = popisek->palette();
    pal.setColor(QPalette::WindowText, barva);
    popisek->setPalette(pal);
}

} // namespace

QFont PismoDialogu(bool tucne)
{
    QFont f("MS Sans Serif");
    f.setPixelSize(11);
    f.setBold(tucne);
    return f;
}

int SirkaTitulku(const QString& titulek)
{
    // Title bars commonly set the caption in bold; the frame's icon, buttons and margins take
    // about as much again as three buttons.
    constexpr int Ramecek = 140;
    // Measured once a title: finding the bold title font cost more than the rest of a box, and
    // play shows one after every crash, always with the same title.
    static QString posledni;
    static int sirka = -1;
    if (sirka < 0 || titulek != posledni) {
        QFont pismo = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        pismo.setBold(true);
        posledni = titulek;
        sirka = QFontMetrics(pismo).horizontalAdvance(titulek);
    }
    return sirka + Ramecek;
}

void SirokyNaTitulek(QMessageBox& box)
{
    if (box.property("kolvarSirka").toBool()) return;
    box.setProperty("kolvarSirka", true);
    // QMessageBox sizes itself to its text: a spacer across its grid is what it keeps to.
    if (auto* mrizka = qobject_cast<QGridLayout*>(box.layout()))
        mrizka->addItem(new QSpacerItem(SirkaTitulku(box.windowTitle()), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Fixed),
                        mrizka->rowCount(), 0, 1, mrizka->columnCount());
}

void PevneBarvy(QWidget* plocha, const QColor& pozadi)
{
    // Every role is derived from the one face colour: texts black, fields white, bevels shaded
    // from the face, as in the light theme the game was drawn for.
    plocha->setPalette(QPalette(pozadi));
    plocha->setAutoFillBackground(true);
}

void PripravDialog(QDialog& dialog, const QString& titulek, int sirka, int vyska)
{
    PevneBarvy(&dialog, PlochaDialogu);
    dialog.setWindowTitle(titulek);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setWindowIcon(Ikona());
    dialog.setFixedSize(sirka, vyska);
    dialog.setFont(PismoDialogu());
    dialog.setModal(true);
    dialog.installEventFilter(new Vystredeni(&dialog));
}

void NastavPisma()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QApplication::setFont(PismoDialogu());
}

PismaPredem::PismaPredem()
    // Fontconfig keeps one process-wide configuration; the toolkit's own FcInit finds it ready.
    // Reading its dozens of files and font caches costs about as long as starting the toolkit.
    : vlakno_([] { FcInit(); })
{
}

PismaPredem::~PismaPredem() { Pockej(); }

void PismaPredem::Pockej()
{
    if (vlakno_.joinable()) vlakno_.join();
}

void NastavIkonu() { QApplication::setWindowIcon(Ikona()); }

QString ProstyTip(const QString& text)
{
    // A text the toolkit would show as it is stays itself; only one it would take for markup
    // is given as escaped rich text.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QLabel* Popisek(QWidget* rodic, const char* jmeno, const QString& text, int x, int y,
                const QColor& barva)
{
    auto* popisek = new QLabel(text, rodic);
    popisek->setObjectName(jmeno);
    popisek->setTextFormat(Qt::PlainText);
    Obarvi(popisek, barva);
    popisek->move(x, y);
    popisek->adjustSize();
    popisek->setProperty("kolvarDleTextu", true);
    return popisek;
}

QLabel* PevnyPopisek(QWidget* rodic, const char* jmeno, const QString& text, int x, int y,
                     int sirka, int vyska, const QColor& barva)
{
    auto* popisek = new QLabel(text, rodic);
    popisek->setObjectName(jmeno);
    popisek->setTextFormat(Qt::PlainText);
    popisek->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    popisek->setAutoFillBackground(false);
    Obarvi(popisek, barva);
    popisek->setGeometry(x, y, sirka, vyska);
    return popisek;
}

QPushButton* TlacitkoOK(QDialog& dialog, int x, int y, int sirka, int vyska)
{
    auto* tlacitko = new QPushButton("OK", &dialog);
    tlacitko->setObjectName("btnOK");
    tlacitko->setGeometry(x, y, sirka, vyska);
    tlacitko->setDefault(true);
    tlacitko->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(tlacitko, &QPushButton::clicked, &dialog, &QDialog::accept);
    tlacitko->setFocus();
    return tlacitko;
}

QWidget* Prekladany(QWidget* w, const char* kontext, const char* text, const QString& arg)
{
    w->setProperty("kolvarKontext", QByteArray(kontext));
    w->setProperty("kolvarZdroj", QByteArray(text));
    if (!arg.isEmpty()) w->setProperty("kolvarArg", arg);
    PrelozOkno(w);
    return w;
}

namespace {

void PrelozJeden(QWidget* w)
{
    const QByteArray text = w->property("kolvarZdroj").toByteArray();
    if (text.isEmpty()) return;
    QString preklad = QCoreApplication::translate(
        w->property("kolvarKontext").toByteArray().constData(), text.constData());
    const QString arg = w->property("kolvarArg").toString();
    if (!arg.isEmpty()) preklad = preklad.arg(arg);
    if (auto* popisek = qobject_cast<QLabel*>(w)) {
        popisek->setText(preklad);
        if (popisek->property("kolvarDleTextu").toBool()) popisek->adjustSize();
    } else if (auto* tlacitko = qobject_cast<QAbstractButton*>(w)) {
        tlacitko->setText(preklad);
    } else if (w->isWindow()) {
        w->setWindowTitle(preklad);
    }
}

} // namespace

void PrelozOkno(QWidget* okno)
{
    PrelozJeden(okno);
    for (QWidget* w : okno->findChildren<QWidget*>()) PrelozJeden(w);
}

void Zahlavi(QDialog& dialog, int sirkaCary)
{
    auto* ikonka = new QLabel(&dialog);
    ikonka->setObjectName("imgIkonka");
    ikonka->setPixmap(QPixmap::fromImage(IkonaObrazek()));
    ikonka->setGeometry(24, 24, VELIKOST_IKONY, VELIKOST_IKONY);

    QLabel* kolvar = Popisek(&dialog, "lblKOLVAR", "KOLVAR", 80, 16, QColor(0x00, 0x00, 0x80));
    QFont velke = PismoDialogu(true);
    velke.setPixelSize(32);
    kolvar->setFont(velke);
    kolvar->adjustSize();

    Prekladany(PevnyPopisek(&dialog, "lblProWins", QString(), 80, 48, 137, 13), "Vzhled",
               QT_TRANSLATE_NOOP("Vzhled", "pro Linux"));

    auto* cara = new QFrame(&dialog);
    cara->setObjectName("bvlPodtrzitko");
    cara->setFrameShape(QFrame::HLine);
    cara->setFrameShadow(QFrame::Sunken);
    cara->setGeometry(16, 72, sirkaCary, 2);
}

namespace {

// Message boxes and dialogs with plain buttons, as the game's boxes have always looked.
class StylHry : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* volba, const QWidget* widget,
                  QStyleHintReturn* vysledek) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, volba, widget, vysledek);
    }

    // Every menu bar asks for the arrow of its overflow button, which our fixed-width one never
    // shows; the style's own arrow is an image file whose reading loads every image-format
    // plugin at start. Two drawn chevrons cost nothing.
    QIcon standardIcon(StandardPixmap ikona, const QStyleOption* volba,
                       const QWidget* widget) const override
    {
        if (ikona != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(ikona, volba, widget);
        QPixmap sipka(16, 16);
        sipka.fill(Qt::transparent);
        QPainter p(&sipka);
        for (int x : {4, 9})
            p.drawPolyline(QPolygon({QPoint(x, 4), QPoint(x + 3, 7), QPoint(x, 10)}));
        return QIcon(sipka);
    }
};

} // namespace

namespace {

// Widens the toolkit's own boxes too (the file dialog's questions) as they are made ready to show.
class SirokeBoxy : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QMessageBox*>(objekt)) SirokyNaTitulek(*box);
        return false;
    }
};

} // namespace

void PripravAplikaci()
{
    if (!qApp->findChild<QObject*>("sirokeBoxy", Qt::FindDirectChildrenOnly)) {
        auto* filtr = new SirokeBoxy(qApp);
        filtr->setObjectName("sirokeBoxy");
        qApp->installEventFilter(filtr);
    }
    if (!dynamic_cast<StylHry*>(QApplication::style())) QApplication::setStyle(new StylHry);
    // The menus stay in the window as the game has always had them, and no menu bar asks the
    // session bus at start whether a desktop would show them elsewhere.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Not Qt's display name: X11 would append it to every other window title.
    QApplication::setApplicationName(QCoreApplication::translate("MainWindow", "KOLVAR pro Linux"));
    // Lets desktops match the window to kolvar.desktop and its icon.
    QGuiApplication::setDesktopFileName("kolvar");
    NastavPisma();
    NastavIkonu();
    // The toolkit's own buttons and file dialogs speak the game's language: the main window
    // sets it from the player's choice (Jazyk.h).
}

} // namespace kolvar
