// The about dialog: the heading, the version and who made the game.
#pragma once

#include <QDialog>

namespace kolvar {

class TMainForm;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    AboutForm(TMainForm& hra, QWidget* parent);

protected:
    // The texts anew when the player chooses another language.
    void changeEvent(QEvent* event) override;

private:
    // Wide enough for every line in the language spoken.
    void Rozmer();
    TMainForm& hra_;
};

} // namespace kolvar
