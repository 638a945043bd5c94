// The best-players dialog: five rows of name, score and date.
#pragma once

#include <QDialog>

namespace kolvar {

class TMainForm;

class TopForm : public QDialog {
    Q_OBJECT
public:
    TopForm(TMainForm& hra, QWidget* parent);

private:
    TMainForm& hra_;
};

} // namespace kolvar
