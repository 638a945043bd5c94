/*
 * A modal dialog of fixed size, set up by PripravDialog, holding the game.
 */
#include "ui/PopisForm.h"

#include "ui/Vzhled.h"

namespace kolvar {

PopisForm::PopisForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, "KOLVAR pro Windows", 557, 377);
}

} // namespace kolvar
