// Who steers which snake in a game of several players: the arrows, W A S D or one attached
// controller. The game itself never learns it; the window routes each key and button.
#pragma once

#include <QString>

#include <array>

namespace kolvar {

class Rizeni {
public:
    static constexpr int MaxHracu = 4;
    // A player's way of steering: the arrows, W A S D, or controller n (Ovladac + n, the n-th
    // attached in the order they were plugged in).
    static constexpr int Sipky = 0;
    static constexpr int Wasd = 1;
    static constexpr int Ovladac = 2;
    // The two halves of the keyboard.
    static constexpr int Klavesnic = 2;

    // Player 1 the arrows, player 2 W A S D, the others the controllers in order.
    Rizeni();

    int Volba(int hrac) const { return volby_.at(hrac); }
    // A way taken by another player passes to him in exchange, so that no two share one.
    void SetVolba(int hrac, int zpusob);

    // The way each of the first hracu players steers with ovladacu controllers attached: the
    // chosen one while it is there; a player whose controller is missing gets the first free one.
    // -1 for a player no free way is left for.
    std::array<int, MaxHracu> Prirazeni(int hracu, int ovladacu) const;
    // The player of the first hracu who steers with zpusob, or -1.
    int Hrac(int zpusob, int hracu, int ovladacu) const;
    // Whether every one of hracu players has a way of steering.
    static bool Obslouzi(int hracu, int ovladacu) { return hracu <= Klavesnic + ovladacu; }

    // Kept in the settings as "0,1,2,3".
    QString Text() const;
    // A text that is not four distinct ways keeps the choices as they are.
    bool ZTextu(const QString& text);

private:
    std::array<int, MaxHracu> volby_;
};

} // namespace kolvar
