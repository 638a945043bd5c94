/*
 * Shows the best-players table as five rows of fixed 13-px-high labels. Each time the dialog is
 * shown by the program, it reads the table through hra_.TopForm and the list of recordings from
 * the player's directory. Vyber keeps one row chosen, draws a navy frame around it and enables
 * Přehrát and Uložit only when that row has a recording. Names and dates are kept apart from their
 * labels, so a language change can write them again: the free-place word is translated and names
 * are shortened to fit their column.
 */
#include "ui/dialogs/TopForm.h"

#include "game/TMainForm.h"
#include "replay/NahravkaSoubor.h"
#include "replay/NahravkyNejlepsich.h"
#include "scores/TTopForm.h"
#include "ui/dialogs/DialogZaznamu.h"
#include "ui/look/Vzhled.h"
#include "ui/settings/Jazyk.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <exception>

namespace kolvar {

namespace {

// Maroon becomes the dialog's text colour; navy is used for the place numbers.
const QColor Kastanova(0x80, 0x00, 0x00);
const QColor Namornicka(0x00, 0x00, 0x80);

// One cell of the table: fixed size, never wrapped. Names are shown as typed, so nothing in them
// is taken for markup.
QLabel* Bunka(QWidget* rodic, const QString& jmeno, const QString& text, int x, int y, int sirka,
              Qt::Alignment zarovnani, const QColor& barva = QColor())
{
    // The object name goes through Latin-1 because PevnyPopisek takes a char pointer.
    QLabel* bunka = PevnyPopisek(rodic, jmeno.toLatin1().constData(), text, x, y, sirka, 13, barva);
    bunka->setAlignment(zarovnani | Qt::AlignTop);
    bunka->setWordWrap(false);
    bunka->setMargin(0);
    bunka->setIndent(0);
    // A fixed width keeps long text from widening the cell, and PisJmena shortens names to that
    // width.
    bunka->setFixedSize(sirka, 13);
    return bunka;
}

} // namespace

TopForm::TopForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, QString(), 313, 177);
    Prekladany(this, "TopForm", QT_TRANSLATE_NOOP("TopForm", "Nejlepší hráči"));
    setFont(PismoDialogu(true));
    QPalette barvy = palette();
    barvy.setColor(QPalette::WindowText, Kastanova);
    setPalette(barvy);

    for (int n = 1; n <= 5; ++n) {
        // The rows' tops are 24 px apart: row 1 at y 16, row 5 at y 112.
        const int y = 16 + 24 * (n - 1);
        const QString c = QString::number(n);
        lbl_[n - 1] = Bunka(this, "lbl" + c, c + ".", 16, y, 12, Qt::AlignLeft, Namornicka);
        // A placeholder that stays until a file has supplied names, because PisJmena does nothing
        // before then.
        jmena_[n - 1] = QStringLiteral("==========");
        lblJmeno_[n - 1] = Bunka(this, "lblJmeno" + c, jmena_[n - 1], 40, y, 97, Qt::AlignLeft);
        lblBody_[n - 1] = Bunka(this, "lblBody" + c, "0", 152, y, 65, Qt::AlignRight);
        lblDatum_[n - 1] = Bunka(this, "lblDatum" + c, "...", 232, y, 65, Qt::AlignRight);
    }

    btnOK_ = TlacitkoOK(*this, 8, 144, 96, 25);
    btnOK_->setFont(PismoDialogu(false));
    // Black text while a button can be pressed; greyed out as the style greys it when it cannot.
    QPalette cerna = btnOK_->palette();
    // The Disabled group is left untouched, so a disabled button keeps the style's grey.
    for (const auto skupina : {QPalette::Active, QPalette::Inactive})
        cerna.setColor(skupina, QPalette::ButtonText, Qt::black);
    btnOK_->setPalette(cerna);
    auto tlacitko = [&](const char* jmeno, int x, const char* text) {
        auto* b = new QPushButton(this);
        b->setObjectName(jmeno);
        b->setGeometry(x, 144, 96, 25);
        b->setFont(PismoDialogu(false));
        b->setPalette(cerna);
        // Disabled until Vyber finds a recording for the chosen row.
        b->setEnabled(false);
        Prekladany(b, "TopForm", text);
        return b;
    };
    btnPrehrat_ = tlacitko("btnPrehrat", 109, QT_TRANSLATE_NOOP("TopForm", "&Přehrát"));
    btnUlozit_ = tlacitko("btnUlozit", 209, QT_TRANSLATE_NOOP("TopForm", "&Uložit..."));
    connect(btnPrehrat_, &QPushButton::clicked, this, [this] {
        // vybrany_ is always 1–5 because Vyber rejects anything else. The path is copied before
        // accept().
        const auto cesta = nahravky_[static_cast<std::size_t>(vybrany_ - 1)];
        if (!cesta) return;
        // The dialog closes before the replay is handed over; nothing happens after closing if no
        // callback is set.
        accept();
        if (Prehrat) Prehrat(*cesta);
    });
    // The chosen row's game saved where the player wants it, to be shared.
    connect(btnUlozit_, &QPushButton::clicked, this, [this] {
        const auto cesta = nahravky_[static_cast<std::size_t>(vybrany_ - 1)];
        if (!cesta) return;
        // Any std::exception from loading or saving is shown as plain text in a box titled like
        // the dialog, and the dialog stays open.
        try {
            UlozZaznamSNavrhem(this, NactiNahravku(*cesta), hra_.AdresarHrace);
        } catch (const std::exception& e) {
            QMessageBox box(QMessageBox::NoIcon, windowTitle(), QString::fromStdString(e.what()),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        }
    });
}

void TopForm::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, for example after a restore, so only
    // shows asked for by the program read the file again. OK gets the focus every time.
    if (!event->spontaneous()) Obnov();
    btnOK_->setFocus();
    QDialog::showEvent(event);
}

void TopForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        PrelozOkno(this);
        PisJmena();
        // Only rows with a valid date are rewritten; the others keep "...".
        for (std::size_t i = 0; i < data_.size(); ++i)
            if (data_[i].isValid()) lblDatum_[i]->setText(TextData(data_[i]));
    }
    QDialog::changeEvent(event);
}

void TopForm::PisJmena()
{
    // Before any row has come from the file, the "==========" placeholders stay.
    if (!jmenaZeSouboru_) return;
    for (std::size_t i = 0; i < jmena_.size(); ++i) {
        // The file keeps the Czech word for a free place in every language.
        const QString cele = jmena_[i] == QLatin1String("Neobsazeno")
                                 ? QCoreApplication::translate("TopForm", "Neobsazeno")
                                 : jmena_[i];
        // A name wider than its column ends in an ellipsis and shows whole as a tooltip.
        QLabel* jmeno = lblJmeno_[i];
        const QString zkracene =
            jmeno->fontMetrics().elidedText(cele, Qt::ElideRight, jmeno->width());
        jmeno->setText(zkracene);
        jmeno->setToolTip(zkracene == cele ? QString() : ProstyTip(cele));
    }
}

void TopForm::Obnov()
{
    if (hra_.TopForm) {
        // After a failure the rows not given keep their texts.
        const auto radky = hra_.TopForm->FormShow();
        for (std::size_t i = 0; i < radky.size(); ++i) {
            const TopRadek& radek = radky[i];
            jmena_[i] = QString::fromStdString(radek.Jmeno);
            lblBody_[i]->setText(QString::fromStdString(radek.Body));
            const auto& d = radek.Datum;
            // A missing date gives an invalid QDate, which is shown as "...".
            data_[i] = d ? QDate(d->rok, d->mesic, d->den) : QDate();
            lblDatum_[i]->setText(data_[i].isValid() ? TextData(data_[i]) : QStringLiteral("..."));
        }
        // Once set, it stays true for the life of the dialog.
        if (!radky.empty()) jmenaZeSouboru_ = true;
        PisJmena();
    }
    // Recordings are cleared first, so with no player directory every row is without one.
    nahravky_ = {};
    if (!hra_.AdresarHrace.empty()) {
        const auto nahravky = NahravkyNejlepsich(hra_.AdresarHrace).NahravkyTabulky();
        // The index's list is numbered from place 1, so row i takes entry i + 1.
        for (std::size_t i = 0; i < nahravky_.size(); ++i) nahravky_[i] = nahravky[i + 1];
    }
    // The best game that can be watched is chosen first.
    int prvni = 1;
    // Walks from the last row to the first, so the lowest row with a recording wins; with
    // recordings at rows 3 and 4, prvni goes to 4 and then 3. Row 1 is chosen if no row has one.
    for (std::size_t i = nahravky_.size(); i-- > 0;)
        if (nahravky_[i]) prvni = static_cast<int>(i) + 1;
    Vyber(prvni);
}

void TopForm::Vyber(int radek)
{
    // A row outside 1–5 leaves the current choice as it was.
    if (radek < 1 || radek > 5) return;
    vybrany_ = radek;
    const bool nahravka = nahravky_[static_cast<std::size_t>(radek - 1)].has_value();
    btnPrehrat_->setEnabled(nahravka);
    btnUlozit_->setEnabled(nahravka);
    // Repaints the frame around the new row.
    update();
}

void TopForm::mousePressEvent(QMouseEvent* event)
{
    // A row spans the height between its neighbours' cells.
    const int y = event->position().toPoint().y();
    // Each row owns a 24-px band starting 6 px above its cells: y 10–33 is row 1, so y 40 gives
    // (40 − 10) / 24 + 1 = 2. The check keeps clicks above y 10 and from y 130 on outside every
    // row.
    const int radek = (y - 16 + 6) / 24 + 1;
    if (y >= 10 && y < 16 + 24 * 5 - 6) Vyber(radek);
    QDialog::mousePressEvent(event);
}

void TopForm::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter malir(this);
    malir.setPen(QColor(0x00, 0x00, 0x80));
    // The frame starts 4 px above the chosen row's cells and is 20 px high; for row 1 it runs from
    // y 12 to y 32 and spans x 10 to 302.
    malir.drawRect(QRect(10, 16 + 24 * (vybrany_ - 1) - 4, 292, 20));
}

} // namespace kolvar
