// Hra → Hráči → Ovládání: each player chooses the arrows, W A S D or one attached controller.
// A way another player had passes to him in exchange, so that no two players share one.
#pragma once

#include "ui/settings/Rizeni.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDialogButtonBox;
class QLabel;

namespace kolvar {

class RizeniDialog : public QDialog {
    Q_OBJECT
public:
    // rizeni: the choices shown; ovladacu: the controllers attached now.
    RizeniDialog(const Rizeni& rizeni, int ovladacu, QWidget* rodic);

    // The choices as the dialog shows them.
    const Rizeni& Volby() const { return rizeni_; }
    QComboBox* Vyber(int hrac) const { return vybery_.at(hrac); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Zobraz();
    void Prelozit();

    Rizeni rizeni_;
    int ovladacu_;
    std::array<QLabel*, Rizeni::MaxHracu> jmena_{};
    std::array<QComboBox*, Rizeni::MaxHracu> vybery_{};
    QLabel* pozn_ = nullptr;
    QDialogButtonBox* tlacitka_ = nullptr;
};

} // namespace kolvar
