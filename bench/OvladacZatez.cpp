// What watching game controllers costs: the process's CPU over 10 s of the attract mode without
// the controller code, with it and no controller, and with a virtual controller attached; then
// the time from a press on that controller to the key in the game's queue outside play, and in
// play to the game tick that turns the snake. Run by bench/ovladac.sh.
#include "Podpora.h"

#include "snakes/TKlavesnice.h"
#include "ui/controllers/Ovladace.h"
#include "ui/look/Vzhled.h"
#include "ui/sdl/SdlKnihovna.h"
#include "ui/window/MainWindow.h"
#include "ui/window/Tikac.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using namespace kolvar;

namespace {

double CasProcesu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The event loop runs for the given time; the CPU the process spent meanwhile.
double CpuZa(int ms)
{
    const double pred = CasProcesu();
    QEventLoop smycka;
    QTimer::singleShot(ms, &smycka, &QEventLoop::quit);
    smycka.exec();
    return CasProcesu() - pred;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PripravAplikaci();
    const int ms = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir adresar;
    TichyPrehravac hudba, zvuk;
    MtNahoda nahoda;
    const std::string slozka = QFile::encodeName(adresar.path()).toStdString() + "/";
    MainWindow okno{Slozky{slozka, slozka, {}}, nahoda, hudba, zvuk,
                    adresar.filePath("kolvar.conf")};
    okno.show();
    CpuZa(1000); // settled

    const double bez = CpuZa(ms);
    Ovladace ovladace(okno);
    if (!ovladace.Spust()) {
        std::fprintf(stderr, "SDL se nenačetlo\n");
        return 1;
    }
    const double zadny = CpuZa(ms);

    const SdlKnihovna& sdl = *ovladace.Sdl();
    SDL_VirtualJoystickDesc popis{};
    popis.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    popis.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    popis.naxes = SDL_CONTROLLER_AXIS_MAX;
    popis.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    popis.name = "Zkušební ovladač";
    SDL_Joystick* pad = sdl.SDL_JoystickOpen(sdl.SDL_JoystickAttachVirtualEx(&popis));
    const double pripojeny = CpuZa(ms);

    // Presses at random moments against the controller's timer: the key queue is watched after
    // every event the loop handles.
    TKlavesnice& fronta = *okno.Hra().Klavesnice;
    fronta.SetPovoleno(true);
    std::vector<double> zpozdeni;
    for (int i = 0; i < 200; ++i) {
        CpuZa(5 + int(nahoda.Random(20)));
        while (fronta.ReadKey()) {
        }
        QElapsedTimer hodiny;
        sdl.SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
        hodiny.start();
        while (fronta.Pocet == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        zpozdeni.push_back(hodiny.nsecsElapsed() / 1e6);
        sdl.SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
        // The release read before the next press, as a hand's takes longer than any reading:
        // SDL sees a button only change, and a release and press between two readings none.
        ovladace.Prohledej();
    }
    std::sort(zpozdeni.begin(), zpozdeni.end());

    // In play: the game's 80 ms tick, the controllers read just before it as the window does.
    // A press turns the snake in the first tick that finds it in the queue; the time from the
    // press to that tick, and whether it was the first tick after the press.
    std::vector<double> doTahu;
    int prvnimTikem = 0;
    {
        Tikac tik(80);
        QElapsedTimer hodiny;
        bool stisknuto = false;
        int tikuPoStisku = 0;
        bool otocil = false;
        QObject::connect(&tik, &Tikac::timeout, [&] {
            if (okno.predTikem) okno.predTikem();
            if (!stisknuto) return;
            ++tikuPoStisku;
            if (fronta.Pocet > 0) {
                doTahu.push_back(hodiny.nsecsElapsed() / 1e6);
                prvnimTikem += tikuPoStisku == 1;
                otocil = true;
            }
        });
        tik.start();
        for (int i = 0; i < 100; ++i) {
            CpuZa(20 + int(nahoda.Random(160)));
            while (fronta.ReadKey()) {
            }
            stisknuto = true;
            otocil = false;
            tikuPoStisku = 0;
            sdl.SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
            hodiny.start();
            while (!otocil) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            stisknuto = false;
            sdl.SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
            ovladace.Prohledej();
        }
    }
    std::sort(doTahu.begin(), doTahu.end());
    sdl.SDL_JoystickClose(pad);

    std::printf("| attract mode, %d s | CPU |\n|---|---|\n", ms / 1000);
    std::printf("| without the controller code | %.3f s |\n", bez);
    std::printf("| controller code, no controller | %.3f s |\n", zadny);
    std::printf("| one (virtual) controller attached | %.3f s |\n", pripojeny);
    std::printf("| attached / none | %.2f |\n", zadny > 0 ? pripojeny / zadny : 0.0);
    std::printf("\noutside play, press to key queue, %zu presses: median %.2f ms, 95 %% %.2f ms, "
                "max %.2f ms\n",
                zpozdeni.size(), zpozdeni[zpozdeni.size() / 2],
                zpozdeni[zpozdeni.size() * 95 / 100], zpozdeni.back());
    std::printf("in play, press to the tick that turns the snake, %zu presses: median %.2f ms, "
                "max %.2f ms; turned by the first tick after the press: %d of %zu\n",
                doTahu.size(), doTahu[doTahu.size() / 2], doTahu.back(), prvnimTikem,
                doTahu.size());
    return 0;
}
