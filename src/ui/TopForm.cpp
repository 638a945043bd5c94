/*
 * Builds the best-players dialog: five rows of fixed-size labels for place, name, score and date,
 * and a default OK button that accepts it. Each time the program itself shows the dialog,
 * showEvent asks the game's TTopForm for its rows, fills the labels with them, puts the focus on
 * OK and centres the dialog on its screen. Until then the labels hold placeholder texts.
 */
#include "ui/TopForm.h"

#include "game/TMainForm.h"
#include "scores/TTopForm.h"
#include "ui/Vzhled.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace kolvar {

namespace {

const QColor Kastanova(0x80, 0x00, 0x00);
const QColor Namornicka(0x00, 0x00, 0x80);

// A label of fixed size: a longer text is cut at its edge, never wrapped or shortened with dots.
// Names are shown as typed, so nothing in them is taken for markup.
QLabel* Popisek(QWidget* rodic, const QString& text, int x, int y, int sirka,
                Qt::Alignment zarovnani)
{
    auto* popisek = new QLabel(text, rodic);
    popisek->setTextFormat(Qt::PlainText);
    popisek->setWordWrap(false);
    popisek->setAlignment(zarovnani | Qt::AlignTop);
    popisek->setContentsMargins(0, 0, 0, 0);
    popisek->setMargin(0);
    popisek->setIndent(0);
    // Height 13 together with setFixedSize stops the label from growing to fit its text, so a long
    // name is clipped at the label's width.
    popisek->setGeometry(x, y, sirka, 13);
    popisek->setFixedSize(sirka, 13);
    return popisek;
}

} // namespace

TopForm::TopForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    // The bold dialog font is for the labels; the OK button sets the regular one back for itself.
    PripravDialog(*this, "Nejlepší hráči", 313, 177);
    setFont(PismoDialogu(true));
    // Every label inherits this WindowText colour; only the place numbers replace it with their
    // own.
    QPalette barvy = palette();
    barvy.setColor(QPalette::WindowText, Kastanova);
    setPalette(barvy);

    for (int n = 1; n <= 5; ++n) {
        // Row n starts at 16 + 24(n-1), so row 1 is at 16 and row 5 at 112, ending at 125, above
        // the button at 144.
        const int y = 16 + 24 * (n - 1);
        QLabel* poradi = Popisek(this, QString("%1.").arg(n), 16, y, 12, Qt::AlignLeft);
        QPalette modra = poradi->palette();
        modra.setColor(QPalette::WindowText, Namornicka);
        poradi->setPalette(modra);
        lbl_[n - 1] = poradi;
        // Placeholders shown until showEvent has rows to put in their place.
        lblJmeno_[n - 1] = Popisek(this, "==========", 40, y, 97, Qt::AlignLeft);
        lblBody_[n - 1] = Popisek(this, "0", 152, y, 65, Qt::AlignRight);
        lblDatum_[n - 1] = Popisek(this, "...", 232, y, 65, Qt::AlignRight);
    }

    btnOK_ = new QPushButton("OK", this);
    btnOK_->setGeometry(8, 144, 297, 25);
    btnOK_->setFont(PismoDialogu(false));
    QPalette cerna = btnOK_->palette();
    cerna.setColor(QPalette::ButtonText, Qt::black);
    btnOK_->setPalette(cerna);
    btnOK_->setDefault(true);
    connect(btnOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void TopForm::showEvent(QShowEvent* event)
{
    // Only a show requested by the program refills the rows; a spontaneous one from the window
    // system, such as restoring the dialog, keeps the texts already shown.
    if (!event->spontaneous()) {
        if (hra_.TopForm) {
            const auto radky = hra_.TopForm->FormShow();
            // Result row i fills label row i, so FormShow must return no more than the five rows
            // built here; label rows past the end of the result keep their earlier text.
            for (std::size_t i = 0; i < radky.size(); ++i) {
                const TopRadek& radek = radky[i];
                lblJmeno_[i]->setText(QString::fromStdString(radek.Jmeno));
                lblBody_[i]->setText(QString::fromStdString(radek.Body));
                const auto& d = radek.Datum;
                // A row without a date shows three dots; a row with one shows it in the system
                // locale's short date format.
                lblDatum_[i]->setText(
                    d ? QLocale::system().toString(QDate(d->rok, d->mesic, d->den),
                                                   QLocale::ShortFormat)
                      : QStringLiteral("..."));
            }
        }
        btnOK_->setFocus();
        // Centred on the screen, not over the main window.
        if (QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen()) {
            QRect r = frameGeometry();
            r.moveCenter(obrazovka->availableGeometry().center());
            move(r.topLeft());
        }
    }
    // The base handler runs for every show, spontaneous or not.
    QDialog::showEvent(event);
}

} // namespace kolvar
