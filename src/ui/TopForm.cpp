#include "ui/TopForm.h"

#include "ui/Vzhled.h"

namespace kolvar {

TopForm::TopForm(TMainForm& hra, QWidget* parent) : QDialog(parent), hra_(hra)
{
    PripravDialog(*this, "Nejlepší hráči", 313, 177);
}

} // namespace kolvar
