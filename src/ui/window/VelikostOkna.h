// The window's size: the board at ×1, ×2 or ×3 in a window of fixed size kept on its screen, or the
// whole screen (F11) with the board as large as fits; the menu items mark the choice.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QAction;
class QMainWindow;

namespace kolvar {

class Deska;
class Nabidky;
class StavovyRadek;

class VelikostOkna {
public:
    VelikostOkna(QMainWindow& okno, Deska& deska, StavovyRadek& radek, Nabidky& nabidky);

    // Zoom 1-3; chosen in full screen, it ends the full screen. A size the screen has no room
    // for is not taken.
    void SetVelikost(int zoom);
    // The windowed size chosen, also while the screen is full.
    int Velikost() const;
    bool SeVejde(int zoom) const;
    void SetCelaObrazovka(bool cela);
    bool CelaObrazovka() const { return cela_; }
    // The window is shown for the first time: centred on its screen unless the screen is full.
    void PrvniZobrazeni();
    // The window manager has moved, sized or framed the window: after a size change or the end of
    // the full screen, until it has framed the window at its new size and for 2 s after, a frame
    // that has come to stand off the screen is pulled back onto it.
    void Presunuto();

    QAction* VelikostAkce(int zoom) const;
    QAction* CelaObrazovkaAkce() const;

private:
    // Starts watching the window at the size it has just been given.
    void Hlidej();

    QMainWindow& okno_;
    Deska& deska_;
    StavovyRadek& radek_;
    Nabidky& nabidky_;
    bool cela_ = false;
    // Where the window stood before the screen was filled; none when it started full.
    std::optional<QPoint> poziceOkna_;
    // The window manager's frame around the window as it was before the full screen, which has
    // none: what the window must still find room for on the screen when it returns.
    QMargins ramecekOkna_;
    // The size the window was given last, while it is watched; until when (ms of the monotonic
    // clock) it is watched once it has that size: the window manager may frame and place it
    // again some time after it was placed.
    std::optional<QSize> hlidana_;
    // Where the window's inside goes after the full screen, while it is watched.
    std::optional<QRect> cil_;
    qint64 hlidatDo_ = 0;
};

} // namespace kolvar
