/*
 * Lets the player pick a control method for each of the Rizeni::MaxHracu players, working on a
 * copy of the Rizeni passed in that Volby() returns. Each combo lists the same values: the key
 * methods below Rizeni::Ovladac, then one value for each possible controller. A choice is passed
 * to SetVolba, and Zobraz then shows every player's choice again as Rizeni now holds them.
 * Prelozit writes all the texts and runs again on a language change.
 */
#include "ui/dialogs/RizeniDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace kolvar {

RizeniDialog::RizeniDialog(const Rizeni& rizeni, int ovladacu, QWidget* rodic)
    : QDialog(rodic), rizeni_(rizeni), ovladacu_(ovladacu)
{
    setObjectName("RizeniDialog");
    auto* mrizka = new QGridLayout(this);
    for (int h = 0; h < Rizeni::MaxHracu; ++h) {
        jmena_[h] = new QLabel(this);
        vybery_[h] = new QComboBox(this);
        // With a buddy, the label's &-shortcut moves focus to that player's combo.
        jmena_[h]->setBuddy(vybery_[h]);
        mrizka->addWidget(jmena_[h], h, 0);
        mrizka->addWidget(vybery_[h], h, 1);
        // Items are created with empty text and carry their value as data; Prelozit names them, so
        // their order never depends on the language.
        for (int v = 0; v < Rizeni::Ovladac + Rizeni::MaxHracu; ++v)
            vybery_[h]->addItem(QString(), v);
        // activated fires only on the player's own choice, not when Zobraz sets the index from
        // code.
        connect(vybery_[h], &QComboBox::activated, this, [this, h](int index) {
            rizeni_.SetVolba(h, vybery_[h]->itemData(index).toInt());
            Zobraz();
        });
    }
    pozn_ = new QLabel(this);
    pozn_->setWordWrap(true);
    mrizka->addWidget(pozn_, Rizeni::MaxHracu, 0, 1, 2);
    tlacitka_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(tlacitka_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    mrizka->addWidget(tlacitka_, Rizeni::MaxHracu + 1, 0, 1, 2);
    Prelozit();
    Zobraz();
}

void RizeniDialog::Zobraz()
{
    for (int h = 0; h < Rizeni::MaxHracu; ++h) {
        QComboBox* vyber = vybery_[h];
        // Keeps the combo's signals quiet while its index is set from rizeni_.
        const QSignalBlocker ticho(vyber);
        // A value not among the items gives index -1, which leaves the combo blank.
        vyber->setCurrentIndex(vyber->findData(rizeni_.Volba(h)));
        // A controller not attached can be chosen for later, but is shown greyed out.
        auto* model = qobject_cast<QStandardItemModel*>(vyber->model());
        // The greying needs the combo's default QStandardItemModel and is skipped for any other
        // model. With ovladacu_ = 1, controller 1 stays enabled, while controller 2 is greyed
        // unless it is this player's current choice.
        for (int i = 0; model && i < vyber->count(); ++i) {
            const int v = vyber->itemData(i).toInt();
            model->item(i)->setEnabled(v < Rizeni::Ovladac || v - Rizeni::Ovladac < ovladacu_ ||
                                       v == rizeni_.Volba(h));
        }
    }
}

void RizeniDialog::Prelozit()
{
    setWindowTitle(QCoreApplication::translate("RizeniDialog", "Ovládání hráčů"));
    for (int h = 0; h < Rizeni::MaxHracu; ++h) {
        // The &-marked digit makes Alt+1 to Alt+4 the shortcuts.
        jmena_[h]->setText(QCoreApplication::translate("RizeniDialog", "Hráč &%1:").arg(h + 1));
        QComboBox* vyber = vybery_[h];
        for (int i = 0; i < vyber->count(); ++i) {
            const int v = vyber->itemData(i).toInt();
            vyber->setItemText(
                i, v == Rizeni::Sipky  ? QCoreApplication::translate("RizeniDialog", "Šipky")
                   : v == Rizeni::Wasd ? QCoreApplication::translate("RizeniDialog", "W A S D")
                                       : QCoreApplication::translate("RizeniDialog", "Ovladač %1")
                                             .arg(v - Rizeni::Ovladac + 1));
        }
    }
    // The count of attached controllers is fixed when the dialog is built.
    pozn_->setText(QCoreApplication::translate(
                       "RizeniDialog",
                       "Ovladače se počítají v pořadí připojení; připojených je %1. Hráč 1 "
                       "řídí i každým ovladačem, který nikdo nemá.")
                       .arg(ovladacu_));
}

void RizeniDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) Prelozit();
    QDialog::changeEvent(event);
}

} // namespace kolvar
