// The standings at the end of a game of several players, and at the end of its replay: who won,
// then one line a player in score order, each after a square of the player's colour.
#pragma once

#include "base/RadekPoradi.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;

namespace kolvar {

class PoradiBox : public QDialog {
    Q_OBJECT
public:
    PoradiBox(const QString& nadpis, const std::vector<RadekPoradi>& radky, QWidget* rodic);

    QLabel* Nadpis() const { return nadpis_; }
    // The line of place n (0 first) and its square.
    QLabel* Radek(int n) const { return radky_.at(static_cast<std::size_t>(n)); }
    QLabel* Ctverec(int n) const { return ctverce_.at(static_cast<std::size_t>(n)); }
    QPushButton* TlacitkoOK() const { return ok_; }

private:
    QLabel* nadpis_ = nullptr;
    std::vector<QLabel*> radky_;
    std::vector<QLabel*> ctverce_;
    QPushButton* ok_ = nullptr;
};

} // namespace kolvar
