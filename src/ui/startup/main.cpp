// KOLVAR: start-up. The application, its title and fonts, the main window and its dialogs.
#include "ui/controllers/Ovladace.h"
#include "ui/dialogs/BezStavuDialogu.h"
#include "ui/look/Vzhled.h"
#include "ui/net/AdresaHry.h"
#include "ui/net/SitovaHra.h"
#include "ui/sdl/SdlMediaPlayer.h"
#include "ui/settings/Slozky.h"
#include "ui/startup/Konec.h"
#include "ui/startup/Moduly.h"
#include "ui/startup/Spusteni.h"
#include "ui/startup/SystemNahoda.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The files named on the command line.
struct Soubory {
    std::optional<std::string> mapa;
    std::optional<std::string> zaznam;
    // A network game asked for: the host's port, or the address to join.
    std::optional<std::uint16_t> host;
    std::optional<kolvar::AdresaHry> pripojit;
};

QStringList Argumenty(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 0; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);
    return argumenty;
}

// Answered before the toolkit starts, since it would abort without a display: the exit status
// when the command line ends the program here.
std::optional<int> OdpovedBezOkna(const kolvar::Prikaz& prikaz, const QStringList& argumenty)
{
    if (!prikaz.neznama.isEmpty()) {
        kolvar::ZapisCely(stderr, kolvar::TextNeznameVolby(prikaz.neznama) + kolvar::TextPouziti());
        return 2;
    }
    if (prikaz.spatnaAdresa) {
        kolvar::ZapisCely(stderr,
                          kolvar::TextSpatneAdresy(*prikaz.spatnaAdresa) + kolvar::TextPouziti());
        return 2;
    }
    if (prikaz.zaznamBezSouboru) {
        kolvar::ZapisCely(stderr, kolvar::TextZaznamBezSouboru() + kolvar::TextPouziti());
        return 2;
    }
    if (prikaz.napoveda || prikaz.verze) {
        // As the system's own tools do: text that was not written is a failure.
        return kolvar::ZapisCely(stdout,
                                 prikaz.napoveda ? kolvar::TextPouziti() : kolvar::TextVerze())
                   ? 0
                   : 1;
    }
    if (!kolvar::JeDisplej(argumenty)) {
        kolvar::ZapisCely(stderr, kolvar::TextBezDispleje());
        return 1;
    }
    return std::nullopt;
}

// The map's name as the bytes given, whatever their encoding; taken before the toolkit removes
// its own options from argv.
Soubory SouboryZPrikazu(const kolvar::Prikaz& prikaz, char** argv)
{
    Soubory s;
    if (prikaz.mapa) s.mapa = argv[prikaz.poradiMapy];
    if (prikaz.zaznam)
        s.zaznam = prikaz.poradiZaznamu > 0 ? std::string(argv[prikaz.poradiZaznamu])
                                            : QFile::encodeName(*prikaz.zaznam).toStdString();
    s.host = prikaz.host;
    if (prikaz.pripojit)
        s.pripojit = kolvar::CtiAdresuHry(*prikaz.pripojit, kolvar::SitovaHra::VychoziPort);
    // A recording opened from the desktop comes where a map would.
    if (s.mapa && !s.zaznam && kolvar::JeZaznam(*s.mapa)) {
        s.zaznam = std::move(s.mapa);
        s.mapa.reset();
    }
    return s;
}

// The toolkit's settings, once it runs.
void PripravProgram(kolvar::PismaPredem& pisma)
{
    // A display lost from now on ends the game through the toolkit's exit(): the audio stops,
    // nothing else is torn down under the threads still running.
    kolvar::HlidejKonec(kolvar::ZastavZvukIhned);
    kolvar::PripravAplikaci();
    kolvar::BezStavuDialogu();
    // The window's first text needs the fonts.
    pisma.Pockej();
}

// The window, its audio and controllers, until the window closes; the audio is closed last.
int Hraj(QApplication& app, const Soubory& soubory)
{
    kolvar::SystemNahoda nahoda;
    kolvar::SdlMediaPlayer hudba;
    kolvar::SdlMediaPlayer zvuk;
    int vysledek = 0;
    {
        kolvar::MainWindow okno(kolvar::NajdiSlozky(), nahoda, hudba, zvuk);
        hudba.onNotify = [&okno] { okno.Hra().HudbaNotify(); };
        okno.show();
        if (soubory.mapa) kolvar::PrvniMapaPozdeji(okno, *soubory.mapa);
        if (soubory.zaznam) kolvar::ZaznamPozdeji(okno, *soubory.zaznam);
        // The network game's lobby, over the window once it shows.
        // Gone before the window: its game draws on the window to the last.
        kolvar::SitovaHra sit(okno, zvuk);
        if (soubory.host)
            QTimer::singleShot(0, &sit, [&sit, port = *soubory.host] { sit.Zaloz(port); });
        else if (soubory.pripojit)
            QTimer::singleShot(0, &sit,
                               [&sit, a = *soubory.pripojit] { sit.Pripoj(a.Host, a.Port); });
        // The audio starts after the window is shown: its library loads on a worker thread, then
        // the players get their files and the music starts as when Hudba is switched on.
        kolvar::SpustZvukPozdeji(&okno, [&okno] {
            // The audio's libraries register exit handlers of their own: the game's goes first.
            kolvar::HlidejKonec(kolvar::ZastavZvukIhned);
            okno.Hra().HudbaNotify();
        });
        // Game controllers, from the same library once it is loaded.
        kolvar::Ovladace ovladace(okno);
        ovladace.SpustPozdeji();
        vysledek = app.exec();
        // A report still on its way must not reach a window that is gone.
        hudba.onNotify = nullptr;
    }
    kolvar::UkonciZvuk();
    return vysledek;
}

} // namespace

int main(int argc, char** argv)
{
    const QStringList argumenty = Argumenty(argc, argv);
    const kolvar::Prikaz prikaz = kolvar::CtiPrikaz(argumenty);
    if (const std::optional<int> konec = OdpovedBezOkna(prikaz, argumenty)) return *konec;
    const Soubory soubory = SouboryZPrikazu(prikaz, argv);
    kolvar::RouraNezabiji();

    // Before anything of the toolkit's: no plugin may come from the current folder.
    std::optional<kolvar::BezModuluZAktualniSlozky> moduly(std::in_place);
    kolvar::PismaPredem pisma;
    std::optional<kolvar::HlidaniStartu> start(std::in_place);
    QApplication app(argc, argv);
    start.reset();
    moduly.reset();
    PripravProgram(pisma);

    const int vysledek = Hraj(app, soubory);
    kolvar::RadnyKonec();
    return vysledek;
}
