// The board surface of the main window: the 62 x 38 tiles the game has drawn, painted from the
// tile set enlarged by a whole factor, and the place where the mouse and the keyboard meet the
// game.
#pragma once

#include "board/Bunky.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

namespace kolvar {

class TMainForm;

class Deska : public QWidget {
    Q_OBJECT
public:
    Deska(TMainForm& hra, QWidget* parent = nullptr);

    // Tile v at the board pixel (px, py), the top left corner of a cell.
    void KresliDlazdici(int v, int px, int py);
    // A tick's tiles are gathered until it ends and then asked to be repainted at once, with no
    // queued call of their own; tiles drawn outside a tick are asked for by the event loop.
    void ZacatekTiku() { vTiku_ = true; }
    void KonecTiku();
    // The tiles gathered so far asked for now: before a box opens its own event loop in a tick.
    void Ohlas() { OhlasZmeny(); }
    // Every pixel of the board shown as a zoom x zoom block; the widget grows with it.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    // Full screen: the widget takes the size it is given and shows the board at the largest whole
    // factor that fits, centred on black. Off, it has the fixed size of the board again.
    void SetCelaPlocha(bool cela);
    bool CelaPlocha() const { return cela_; }
    // Where the board's top left corner lies in the widget.
    QPoint Posun() const { return posun_; }

    // Called when the right button is released while the colour pop-up is switched on.
    std::function<void(const QPoint&)> otevriPopup;
    // Takes a key that steers another player's snake in a game of several; false leaves it to
    // the game as player 1's.
    std::function<bool(int qtKlavesa)> klavesaHrace;

signals:
    // The factor or the board's place changed: the status line follows it.
    void Presazena();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // The board's own pixel under a widget position: truncated toward zero like the game's cells.
    QPoint NaDesce(const QPointF& pozice) const;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; } // Tab is a key like any other

private:
    // Asks for one repaint of the cells changed since the last call.
    void OhlasZmeny();

    // No tile drawn there yet: the cell is black.
    static constexpr std::uint8_t Nic = 0xFF;
    static_assert(KONEC_BAREV_HRACU <= Nic, "every tile value fits a byte beside Nic");

    TMainForm& hra_;
    // The tile shown in each cell, row by row. The board keeps no picture of its own: a paint
    // event draws the tiles of its region straight from the tile set.
    std::array<std::uint8_t, POCET_BUNEK> dlazdice_;
    int zoom_ = 1;
    bool cela_ = false;
    QPoint posun_;
    bool vykreslen_ = false;
    // While the whole board is drawn at once: one repaint for all, not one per tile.
    bool celaDeska_ = false;
    // The cells changed since the last repaint was asked for, gathered over a tick: one region
    // for all, not a union per tile in the toolkit's dirty region.
    std::vector<int> zmeny_;
    std::bitset<POCET_BUNEK> zmenena_;
    bool ohlaseno_ = false;
    bool vTiku_ = false;
    // The region's bands, built anew for each repaint.
    std::vector<QRect> pasy_;
};

} // namespace kolvar
