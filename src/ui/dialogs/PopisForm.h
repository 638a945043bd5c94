// The rules dialog: the heading, the rules text and the legend of tiles.
#pragma once

#include <QDialog>

namespace kolvar {

class TMainForm;

class PopisForm : public QDialog {
    Q_OBJECT
public:
    PopisForm(TMainForm& hra, QWidget* parent);

protected:
    // The texts anew when the player chooses another language.
    void changeEvent(QEvent* event) override;

private:
    TMainForm& hra_;
};

} // namespace kolvar
