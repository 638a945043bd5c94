#include "ui/dialogs/AboutForm.h"

#include "ui/look/Vzhled.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#ifndef KOLVAR_KONTAKT
#define KOLVAR_KONTAKT "kolvar@example.org"
#endif

namespace kolvar {

AboutForm::AboutForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, QString(), 241, 193);
    Prekladany(this, "AboutForm", QT_TRANSLATE_NOOP("AboutForm", "O hře KOLVAR"));
    Zahlavi(*this, 209);
    Prekladany(Popisek(this, "lblVerze", QString(), 24, 88), "AboutForm",
               QT_TRANSLATE_NOOP("AboutForm", "Verze %1"), QStringLiteral("1.3"));
    Prekladany(Popisek(this, "lblPodpis", QString(), 24, 104), "AboutForm",
               QT_TRANSLATE_NOOP("AboutForm", "Linuxová verze: tým KOLVAR pro Linux"));
    // Yellow darkened just enough to read on the dialog's face (4.5 : 1).
    Popisek(this, "lblKontakt", KOLVAR_KONTAKT, 24, 120, QColor(0x70, 0x70, 0x00));
    TlacitkoOK(*this, 144, 152, 75, 25);
    Rozmer();
}

void AboutForm::Rozmer()
{
    // The box keeps its width while its lines fit with a margin as wide as on their left; a
    // longer translation widens it, the OK button staying at its right.
    constexpr int Sirka = 241, Vyska = 193, Okraj = 24;
    int sirka = Sirka;
    for (const QLabel* popisek : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (popisek->property("kolvarDleTextu").toBool())
            sirka = std::max(sirka, popisek->x() + popisek->sizeHint().width() + Okraj);
    setFixedSize(sirka, Vyska);
    if (auto* ok = findChild<QPushButton*>("btnOK")) ok->move(sirka - Sirka + 144, 152);
}

void AboutForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        PrelozOkno(this);
        Rozmer();
    }
    QDialog::changeEvent(event);
}

} // namespace kolvar
