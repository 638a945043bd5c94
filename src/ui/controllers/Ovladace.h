// Game controllers through SDL's game-controller API: the D-pad, the left stick and the face
// buttons become the same calls as the keyboard's arrows, P, F2 and Esc.
#pragma once

#include <SDL2/SDL.h>

#include <QObject>
#include <QTimer>

#include <array>
#include <map>
#include <thread>

namespace kolvar {

class MainWindow;
struct SdlKnihovna;

class Ovladace : public QObject {
    Q_OBJECT
public:
    // While a controller is attached, SDL's queue is read just before each tick of the game and
    // of the attract mode: SDL keeps the presses in order, so a turn comes in the first tick after
    // the press, as no faster reading could make it. Between ticks it is read only while no ticks
    // come or a menu or dialog is open, 40 times a second. While none is attached no tick reads
    // it; the timer does, rarely (only to notice one).
    static constexpr int IntervalBezOvladace = 500;
    static constexpr int IntervalSOvladacem = 25;
    // The left stick counts as pushed past half its travel, as let go only back within a quarter:
    // one push is one turn, a wobble between the two none.
    static constexpr int PakaStisknuta = 16384;
    static constexpr int PakaUvolnena = 8192;

    explicit Ovladace(MainWindow& okno);
    ~Ovladace() override;

    // SDL is loaded on a worker thread (the sound loads the same library); the controllers are
    // then watched from this thread.
    void SpustPozdeji();
    // Starts watching at once; false when SDL cannot be loaded or has no controller support.
    bool Spust();
    // Reads what SDL has gathered: controllers come and go, presses reach the game.
    void Prohledej();
    int Pocet() const { return static_cast<int>(ovladace_.size()); }
    const QTimer& Casovac() const { return casovac_; }
    // Whether the controllers' own timer reads them, or the ticks do.
    void Naplanuj();
    const SdlKnihovna* Sdl() const { return sdl_; }

private:
    struct Stav {
        SDL_GameController* ovladac = nullptr;
        std::array<int, 2> paka{}; // the left stick per axis: -1, 0 or +1
    };

    void Udalost(const SDL_Event& e);
    void Pripoj(int index);
    void Odpoj(SDL_JoystickID id);
    void Paka(int poradi, Stav& stav, int osa, int hodnota);
    // Carried out from the event loop, not inside the timer's call: a box opened by the command
    // runs a nested loop in which this timer must go on reading the controller. Only an arrow
    // in play, which opens nothing, is carried out at once.
    // poradi: the controller's place in the order they were plugged in.
    void Tlacitko(int poradi, int tlacitko);
    void Povel(int poradi, int tlacitko);
    int Poradi(SDL_JoystickID id) const;

    MainWindow& okno_;
    const SdlKnihovna* sdl_ = nullptr;
    bool spusteno_ = false;
    QTimer casovac_;
    // Keyed by SDL's instance id, which grows with each controller plugged in: in that order.
    std::map<SDL_JoystickID, Stav> ovladace_;
    std::thread nacitani_;
};

} // namespace kolvar
