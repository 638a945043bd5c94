#include "ui/AboutForm.h"

#include "ui/Vzhled.h"

namespace kolvar {

AboutForm::AboutForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, "O hře KOLVAR", 241, 193);
}

} // namespace kolvar
