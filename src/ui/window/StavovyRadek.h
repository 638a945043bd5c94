// The status line under the board: four sunken panels the game writes (level and map, lives,
// snakes, points) and a free note on their right (PAUZA).
#pragma once

#include <QStatusBar>

#include <array>
#include <functional>

class QLabel;

namespace kolvar {

class StavovyRadek : public QStatusBar {
    Q_OBJECT
public:
    explicit StavovyRadek(QWidget* rodic);

    QLabel* Panel(int n) const { return panely_[n]; }
    QLabel* Poznamka() const { return poznamka_; }
    void SetPanelText(int panel, const QString& text);
    void SetPoznamka(const QString& text);
    // Placed under a board shown at zoom from x0 on: the panels widen with the board.
    void Rozmisti(int zoom, int x0);
    // Panels still showing their first text get it in the language now spoken; the game's texts
    // are written anew by pisPanel.
    void Prelozit(const std::function<void(int)>& pisPanel);

private:
    std::array<QLabel*, 4> panely_{};
    QLabel* poznamka_ = nullptr;
    // Whether the game has written the panel, or it still shows its first text.
    std::array<bool, 4> odHry_{};
};

} // namespace kolvar
