/*
 * Builds the about dialog from helper calls: title, heading, version, author and contact labels at
 * fixed positions, then an OK button.
 */
#include "ui/AboutForm.h"

#include "ui/Vzhled.h"

#include <QLabel>

#ifndef KOLVAR_KONTAKT
// A build can set its own contact text by defining KOLVAR_KONTAKT.
#define KOLVAR_KONTAKT "kolvar@example.org"
#endif

namespace kolvar {

AboutForm::AboutForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, "O hře KOLVAR", 241, 193);
    Zahlavi(*this, 209);
    Popisek(this, "lblVerze", "Verze 1.3", 24, 88);
    Popisek(this, "lblPodpis", "Linuxová verze: tým KOLVAR pro Linux", 24, 104);
    // Yellow darkened just enough to read on the dialog's face (4.5 : 1).
    Popisek(this, "lblKontakt", KOLVAR_KONTAKT, 24, 120, QColor(0x70, 0x70, 0x00));
    TlacitkoOK(*this, 144, 152, 75, 25);
}

} // namespace kolvar
