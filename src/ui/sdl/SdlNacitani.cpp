#include "ui/sdl/SdlNacitani.h"

#include "ui/sdl/KontrolaVykresleni.h"
#include "ui/sdl/SdlMixer.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <thread>
#include <utility>
#include <vector>

namespace kolvar {

namespace {

// Let go when the process ends another way than through UkonciZvuk: a joinable thread's
// destructor would abort it.
struct Nacitani {
    std::thread vlakno;
    ~Nacitani()
    {
        if (vlakno.joinable()) vlakno.detach();
    }
} nacitani;

} // namespace

void SpustZvukPozdeji(QObject* kontext, std::function<void()> hotovo)
{
    if (nacitani.vlakno.joinable()) return;
    QPointer<QObject> cil(kontext);
    // The renderings of the music opened so far are checked whole meanwhile, off this thread.
    std::vector<std::string> hudby;
    for (const SdlMediaPlayer* p : Mixer::prehravace)
        if (Mixer::JeMidi(p->soubor_)) hudby.push_back(p->soubor_);
    nacitani.vlakno = std::thread([cil, hotovo = std::move(hotovo), hudby = std::move(hudby)] {
        std::string chyba;
        NactiSdl(chyba);
        std::vector<std::pair<std::string, Overeni>> vysledky;
        for (const std::string& midi : hudby)
            if (auto o = OverPredem(midi)) vysledky.push_back(std::move(*o));
        QMetaObject::invokeMethod(
            qApp,
            [cil, hotovo, vysledky = std::move(vysledky)] {
                for (const auto& [cesta, o] : vysledky) ZapamatujOvereni(cesta, o);
                if (cil && SpustZvuk() && hotovo) hotovo();
            },
            Qt::QueuedConnection);
    });
}

void DockejNacitani()
{
    if (nacitani.vlakno.joinable()) nacitani.vlakno.join();
}

} // namespace kolvar
