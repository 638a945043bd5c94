#include "ui/dialogs/AboutForm.h"

#include "ui/look/Vzhled.h"

#include <QEvent>
#include <QLabel>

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
}

void AboutForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) PrelozOkno(this);
    QDialog::changeEvent(event);
}

} // namespace kolvar
