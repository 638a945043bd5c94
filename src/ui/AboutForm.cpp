#include "ui/AboutForm.h"

#include "ui/Vzhled.h"

#include <QLabel>

#ifndef KOLVAR_KONTAKT
#define KOLVAR_KONTAKT "kolvar@example.org"
#endif

namespace kolvar {

AboutForm::AboutForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, "O hře KOLVAR", 241, 193);
    Zahlavi(*this, 209);
    Popisek(this, "lblVerze", "Verze 1.3", 24, 88);
    Popisek(this, "lblPodpis", "Linuxová verze: tým KOLVAR pro Linux", 24, 104);
    Stin(Popisek(this, "lblKontakt", KOLVAR_KONTAKT, 24, 120, QColor(0xFF, 0xFF, 0x00)));
    TlacitkoOK(*this, 144, 152, 75, 25);
}

} // namespace kolvar
