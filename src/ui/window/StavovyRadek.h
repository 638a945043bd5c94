// The status line under the board: four sunken panels the game writes (level and map, lives,
// snakes, points) and a free note on their right (PAUZA).
#pragma once

#include <QStatusBar>

#include <array>
#include <functional>

class QLabel;

namespace kolvar {

class PanelStavu;

class StavovyRadek : public QStatusBar {
    Q_OBJECT
public:
    explicit StavovyRadek(QWidget* rodic);

    QLabel* Panel(int n) const { return panely_[n]; }
    QLabel* Poznamka() const { return poznamka_; }
    void SetPanelText(int panel, const QString& text);
    void SetPoznamka(const QString& text);
    // The lives and score of player 0-3 in a game of several; "" for one not playing. While any
    // player has a text, the players' panels stand in place of the lives and points panels.
    void SetTextHrace(int hrac, const QString& text);
    QLabel* PanelHrace(int hrac) const;
    // Whether the players' panels are shown, not player 1's lives and points.
    bool VicHracu() const;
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
    std::array<PanelStavu*, 4> hraci_{};
    std::array<QString, 4> textyHracu_{};
    int zoom_ = 1;
    int x0_ = 0;
    void Rozmisti();
    void PisHrace(int hrac);
};

} // namespace kolvar
