/*
 * Shows the standings as a fixed-size dialog: a plain-text heading over a two-column grid, with
 * one coloured square and one text line for each entry, in the order of the vector passed in, then
 * an OK button. The squares and lines are kept in vectors so that place n can be reached through
 * Radek and Ctverec.
 */
#include "ui/dialogs/PoradiBox.h"

#include "board/Obrazky.h"
#include "ui/look/Vzhled.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolvar {

PoradiBox::PoradiBox(const QString& nadpis, const std::vector<RadekPoradi>& radky, QWidget* rodic)
    : QDialog(rodic)
{
    setWindowTitle(QGuiApplication::applicationName());
    auto* sloupec = new QVBoxLayout(this);
    // The dialog's size always follows the layout's size hint, so it grows with the number of
    // lines and cannot be resized.
    sloupec->setSizeConstraint(QLayout::SetFixedSize);
    // The texts are the game's own, yet nothing in them is taken for markup.
    nadpis_ = new QLabel(nadpis, this);
    nadpis_->setObjectName("nadpis");
    nadpis_->setTextFormat(Qt::PlainText);
    sloupec->addWidget(nadpis_);
    auto* mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setColumnStretch(1, 1);
    // The square is 4 px shorter than a text line, so it fits beside its line; a 17-pixel line
    // gives a 13×13 square.
    const int strana = fontMetrics().height() - 4;
    for (int i = 0; i < static_cast<int>(radky.size()); ++i) {
        const RadekPoradi& r = radky[static_cast<std::size_t>(i)];
        auto* ctverec = new QLabel(this);
        ctverec->setFixedSize(strana, strana);
        ctverec->setAutoFillBackground(true);
        PevneBarvy(ctverec, QColor(QRgb(BarvaHrace(r.Hrac))));
        // A dark edge: the lighter colours stand out from a light dialog too.
        ctverec->setFrameStyle(QFrame::Box | QFrame::Plain);
        QPalette okraj = ctverec->palette();
        okraj.setColor(QPalette::WindowText, Qt::black);
        ctverec->setPalette(okraj);
        auto* text = new QLabel(QString::fromStdString(r.Text), this);
        text->setTextFormat(Qt::PlainText);
        mrizka->addWidget(ctverec, i, 0, Qt::AlignVCenter);
        mrizka->addWidget(text, i, 1);
        ctverce_.push_back(ctverec);
        radky_.push_back(text);
    }
    sloupec->addSpacing(4);
    sloupec->addLayout(mrizka);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    ok_ = tlacitka->button(QDialogButtonBox::Ok);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    sloupec->addWidget(tlacitka);
    // As the default button with focus, OK closes the box on Enter.
    ok_->setDefault(true);
    ok_->setFocus();
}

} // namespace kolvar
