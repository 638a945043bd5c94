// The best-players dialog: five rows of name, score and date.
#pragma once

#include <QDialog>

#include <QDate>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace kolvar {

class TMainForm;

class TopForm : public QDialog {
    Q_OBJECT
public:
    TopForm(TMainForm& hra, QWidget* parent);

    QLabel* lbl(int n) const { return lbl_[n - 1]; }
    QLabel* lblJmeno(int n) const { return lblJmeno_[n - 1]; }
    QLabel* lblBody(int n) const { return lblBody_[n - 1]; }
    QLabel* lblDatum(int n) const { return lblDatum_[n - 1]; }
    QPushButton* btnOK() const { return btnOK_; }
    QPushButton* btnPrehrat() const { return btnPrehrat_; }
    QPushButton* btnUlozit() const { return btnUlozit_; }

    // The chosen row (1-5) and its recording; Přehrát and Uložit are greyed out for a row
    // without one.
    int Vybrany() const { return vybrany_; }
    void Vyber(int radek);
    // Přehrát closes the dialog and hands over the chosen row's recording.
    std::function<void(const std::string&)> Prehrat;

    // Reads the file afresh and fills the rows.
    void Obnov();

protected:
    // Reads the file afresh every time, before the dialog becomes visible.
    void showEvent(QShowEvent* event) override;
    // The caption and the dates anew when the player chooses another language.
    void changeEvent(QEvent* event) override;
    // A click on a row chooses it; the chosen row is framed.
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TMainForm& hra_;
    std::array<QLabel*, 5> lbl_{};
    std::array<QLabel*, 5> lblJmeno_{};
    std::array<QLabel*, 5> lblBody_{};
    std::array<QLabel*, 5> lblDatum_{};
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnPrehrat_ = nullptr;
    QPushButton* btnUlozit_ = nullptr;
    // The rows' recordings as the index names them, read with the table.
    std::array<std::optional<std::string>, 5> nahravky_{};
    int vybrany_ = 1;
    // The dates shown, kept to be written anew in another language.
    std::array<QDate, 5> data_{};
    // The names as the file has them: a place nobody has taken yet is shown in the language spoken.
    std::array<QString, 5> jmena_{};
    bool jmenaZeSouboru_ = false;
    void PisJmena();
};

} // namespace kolvar
