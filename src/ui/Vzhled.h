// Common look of the game's dialogs and fonts.
#pragma once

#include <QFont>
#include <QString>

class QDialog;

namespace kolvar {

// The dialog font: "MS Sans Serif", 11 pixels, served by Liberation Sans.
QFont PismoDialogu(bool tucne = false);

// Caption, fixed client size, a title bar with only the close box, centred when shown.
void PripravDialog(QDialog& dialog, const QString& titulek, int sirka, int vyska);

// Maps "MS Sans Serif" to Liberation Sans and makes it the application font.
void NastavPisma();

// The application's title (the caption of plain messages) and fonts.
void PripravAplikaci();

} // namespace kolvar
