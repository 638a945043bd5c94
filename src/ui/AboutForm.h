// The about dialog: the heading, the version and who made the game.
#pragma once

#include <QDialog>

namespace kolvar {

class TMainForm;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    AboutForm(TMainForm& hra, QWidget* parent);

private:
    TMainForm& hra_;
};

} // namespace kolvar
