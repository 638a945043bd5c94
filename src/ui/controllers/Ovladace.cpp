/*
 * Reads game controllers through an SDL library loaded at run time and turns their buttons and
 * left stick into arrow moves and menu commands. Spust starts SDL's controller subsystem.
 * Prohledej then drains SDL's event queue, opening and closing controllers by instance id in
 * ovladace_ and passing presses on to Tlacitko. Prohledej runs from a QTimer and, while a
 * controller is attached, just before each of the window's ticks. Presses go to an open popup or
 * modal dialog as key events; otherwise they go to the game.
 */
#include "ui/controllers/Ovladace.h"

#include "base/Preklad.h"
#include "ui/controllers/SouborMapovani.h"
#include "ui/sdl/SdlKnihovna.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <iostream>
#include <iterator>
#include <string>

namespace kolvar {

namespace {

// Messages go to standard error with the program's prefix.
void Vypis(const std::string& text) { std::cerr << "kolvar: " << text << '\n'; }

// The virtual-key codes of the arrows, as the window sends them for the keyboard's.
int SipkaTlacitka(int tlacitko)
{
    switch (tlacitko) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 37;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 38;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 39;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 40;
    default: return 0;
    }
}

// In a popup or dialog, A acts as Return and B or Back as Escape.
Qt::Key KlavesaTlacitka(int tlacitko)
{
    switch (tlacitko) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Qt::Key_Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Qt::Key_Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Qt::Key_Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Qt::Key_Down;
    case SDL_CONTROLLER_BUTTON_A: return Qt::Key_Return;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: return Qt::Key_Escape;
    default: return Qt::Key_unknown;
    }
}

// A box, dialog or open menu takes the controller as it takes the keyboard.
void PosliKlavesu(QWidget* okno, Qt::Key klavesa)
{
    // The focused widget gets the key if there is one, otherwise the window itself; the press and
    // the release are both delivered before this returns.
    QWidget* cil = okno->focusWidget() ? okno->focusWidget() : okno;
    QKeyEvent dolu(QEvent::KeyPress, klavesa, Qt::NoModifier);
    QApplication::sendEvent(cil, &dolu);
    QKeyEvent nahoru(QEvent::KeyRelease, klavesa, Qt::NoModifier);
    QApplication::sendEvent(cil, &nahoru);
}

} // namespace

Ovladace::Ovladace(MainWindow& okno) : okno_(okno)
{
    connect(&casovac_, &QTimer::timeout, this, &Ovladace::Prohledej);
    // The window learns the number of controllers, and the moment before each tick, only through
    // these hooks.
    okno_.pocetOvladacu = [this] { return Pocet(); };
    // With no controller attached a tick reads nothing: the timer's rare reading notices one.
    okno_.predTikem = [this] {
        if (!ovladace_.empty()) Prohledej();
    };
    okno_.casovaceZmeneny = [this] { Naplanuj(); };
}

Ovladace::~Ovladace()
{
    // The hooks are cleared first so the window cannot call into this object while it is being
    // torn down.
    okno_.pocetOvladacu = nullptr;
    okno_.predTikem = nullptr;
    okno_.casovaceZmeneny = nullptr;
    // The loading thread captures this, so it must finish before the object is gone.
    if (nacitani_.joinable()) nacitani_.join();
    if (!spusteno_) return;
    for (auto& [id, stav] : ovladace_) sdl_->SDL_GameControllerClose(stav.ovladac);
    ovladace_.clear();
    sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Ovladace::SpustPozdeji()
{
    // The thread is joined only in the destructor, so it stays joinable and any later call returns
    // here as well.
    if (nacitani_.joinable() || spusteno_) return;
    // NactiSdl runs first on a worker thread and its result is dropped; the queued Spust calls it
    // again on the GUI thread and keeps the result.
    nacitani_ = std::thread([this] {
        std::string chyba;
        NactiSdl(chyba);
        // Dropped with this object if it is gone before the event loop gets here.
        QMetaObject::invokeMethod(
            this, [this] { Spust(); }, Qt::QueuedConnection);
    });
}

bool Ovladace::Spust()
{
    if (spusteno_) return true;
    std::string chyba;
    sdl_ = NactiSdl(chyba);
    if (!sdl_) return false; // the sound has said why
    // SDL's event loop would otherwise take SIGINT and SIGTERM.
    sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ProverSouborMapovani(*sdl_);
    if (sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        // spusteno_ stays false, so a later Spust tries again from the start.
        Vypis(Arg(Tr("Ovladace", "ovladače nelze použít: %1"), {sdl_->SDL_GetError()}));
        return false;
    }
    spusteno_ = true;
    // The controllers present now come as events of their arrival, like any later one.
    Prohledej();
    return true;
}

void Ovladace::Prohledej()
{
    if (!spusteno_) return;
    sdl_->SDL_PumpEvents();
    // Events of every type are taken 16 at a time until SDL_PeepEvents returns zero or an error,
    // so a larger burst is drained over several passes.
    std::array<SDL_Event, 16> udalosti;
    int pocet = 0;
    while ((pocet = sdl_->SDL_PeepEvents(udalosti.data(), int(udalosti.size()), SDL_GETEVENT,
                                         SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        for (int i = 0; i < pocet; ++i) Udalost(udalosti[i]);
    // The interval is planned again after this pass, because it may have attached or detached a
    // controller.
    Naplanuj();
}

void Ovladace::Naplanuj()
{
    if (!spusteno_) return;
    // With a controller attached and ticks running, predTikem reads the events before each tick,
    // so the timer is not needed.
    if (!ovladace_.empty() && okno_.TikyBezi()) {
        casovac_.stop();
        return;
    }
    // The interval depends on whether any controller is attached. The timer is restarted only when
    // it is stopped or its interval changes, because start() restarts the countdown.
    const int interval = ovladace_.empty() ? IntervalBezOvladace : IntervalSOvladacem;
    if (!casovac_.isActive() || casovac_.interval() != interval) casovac_.start(interval);
}

void Ovladace::Udalost(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_JOYDEVICEADDED:
        // Only a device SDL cannot map is reported here; a mappable one arrives again as
        // SDL_CONTROLLERDEVICEADDED.
        if (!sdl_->SDL_IsGameController(e.jdevice.which)) {
            const char* jmeno = sdl_->SDL_JoystickNameForIndex(e.jdevice.which);
            Vypis(Arg(Tr("Ovladace", "ovladač bez mapování se nepoužije: %1"),
                      {jmeno ? jmeno : "?"}));
        }
        break;
    case SDL_CONTROLLERDEVICEADDED: Pripoj(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Odpoj(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
        // Events from controllers not opened here are ignored.
        if (ovladace_.count(e.cbutton.which)) Tlacitko(Poradi(e.cbutton.which), e.cbutton.button);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (auto i = ovladace_.find(e.caxis.which); i != ovladace_.end()) {
            const int poradi = Poradi(e.caxis.which);
            // Only the left stick's two axes steer; the other axes are ignored.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                Paka(poradi, i->second, 0, e.caxis.value);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                Paka(poradi, i->second, 1, e.caxis.value);
        }
        break;
    default: break;
    }
}

void Ovladace::Pripoj(int index)
{
    const SDL_JoystickID id = sdl_->SDL_JoystickGetDeviceInstanceID(index);
    // A negative id means the index is no longer valid. An id already held is not opened a second
    // time.
    if (id < 0 || ovladace_.count(id)) return;
    SDL_GameController* ovladac = sdl_->SDL_GameControllerOpen(index);
    if (!ovladac) {
        Vypis(Arg(Tr("Ovladace", "ovladač nelze otevřít: %1"), {sdl_->SDL_GetError()}));
        return;
    }
    // The entry is created here with its stick directions at their default.
    ovladace_[id].ovladac = ovladac;
}

void Ovladace::Odpoj(SDL_JoystickID id)
{
    const auto i = ovladace_.find(id);
    if (i == ovladace_.end()) return;
    sdl_->SDL_GameControllerClose(i->second.ovladac);
    ovladace_.erase(i);
    // The player cannot steer any more: the game waits for him as when it loses the focus.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (okno_.Hra().HraBezi() && !okno_.Hra().Pauza)
                okno_.Akce(Polozka::menuPauza)->trigger();
        },
        Qt::QueuedConnection);
}

int Ovladace::Poradi(SDL_JoystickID id) const
{
    // The id's position in ovladace_'s iteration order. Callers pass only ids that are in the map.
    // The position of a controller changes when a controller ahead of it is detached.
    return static_cast<int>(std::distance(ovladace_.begin(), ovladace_.find(id)));
}

void Ovladace::Paka(int poradi, Stav& stav, int osa, int hodnota)
{
    // smer holds the direction latched for this axis: a push past PakaStisknuta sends one arrow,
    // and nothing more comes until the value falls back past PakaUvolnena. Holding the stick
    // therefore gives one step. A jump straight from right to far left clears the latch and sends
    // a left arrow within the same event.
    int& smer = stav.paka[osa];
    if ((smer > 0 && hodnota < PakaUvolnena) || (smer < 0 && hodnota > -PakaUvolnena)) smer = 0;
    if (smer != 0) return;
    if (hodnota >= PakaStisknuta)
        smer = 1;
    else if (hodnota <= -PakaStisknuta)
        smer = -1;
    else
        return;
    if (osa == 0)
        Tlacitko(poradi,
                 smer < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    else
        Tlacitko(poradi,
                 smer < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
}

void Ovladace::Tlacitko(int poradi, int tlacitko)
{
    // An arrow in play goes into the key queue at once: read just before a tick, it must be
    // there when the tick looks.
    if (SipkaTlacitka(tlacitko) && !QApplication::activePopupWidget() &&
        !QApplication::activeModalWidget())
        return Povel(poradi, tlacitko);
    // All other presses run later from the event loop, so menu actions and keys sent to dialogs
    // never run from inside Prohledej.
    QMetaObject::invokeMethod(
        this, [this, poradi, tlacitko] { Povel(poradi, tlacitko); }, Qt::QueuedConnection);
}

void Ovladace::Povel(int poradi, int tlacitko)
{
    // An open popup takes precedence over a modal dialog.
    if (QWidget* okno = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : QApplication::activeModalWidget()) {
        // Buttons with no key mapping are dropped while a popup or dialog is open.
        if (const Qt::Key k = KlavesaTlacitka(tlacitko); k != Qt::Key_unknown)
            PosliKlavesu(okno, k);
        return;
    }
    TMainForm& hra = okno_.Hra();
    if (const int sipka = SipkaTlacitka(tlacitko)) {
        // In a game of several, to the player who steers with this controller.
        if (!okno_.SipkaZeZpusobu(Rizeni::Ovladac + poradi, static_cast<std::uint16_t>(sipka)))
            hra.FormKeyDown(static_cast<std::uint16_t>(sipka));
        return;
    }
    switch (tlacitko) {
    case SDL_CONTROLLER_BUTTON_START:
        // When the window provides sitovaPauza, it replaces the local pause and new-game handling.
        if (okno_.sitovaPauza) return okno_.sitovaPauza();
        // Start pauses a running game or begins a new one.
        okno_.Akce(hra.HraBezi() ? Polozka::menuPauza : Polozka::menuNova)->trigger();
        break;
    case SDL_CONTROLLER_BUTTON_A:
        // A only starts a game; during play it does nothing.
        if (!hra.HraBezi()) okno_.Akce(Polozka::menuNova)->trigger();
        break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: okno_.Akce(Polozka::menuZrusit)->trigger(); break;
    default: break;
    }
}

} // namespace kolvar
