// KOLVAR: start-up. The application, its title and fonts, the main window and its dialogs.
#include "ui/window/MainWindow.h"
#include "ui/startup/Moduly.h"
#include "ui/controllers/Ovladace.h"
#include "ui/sdl/SdlMediaPlayer.h"
#include "ui/settings/Slozky.h"
#include "ui/startup/Spusteni.h"
#include "ui/startup/SystemNahoda.h"
#include "ui/look/Vzhled.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

void Vypis(std::FILE* kam, const QString& text) { std::fputs(text.toLocal8Bit().constData(), kam); }

} // namespace

int main(int argc, char** argv)
{
    // Answered before the toolkit starts: it would abort without a display.
    QStringList argumenty;
    for (int i = 0; i < argc; ++i) argumenty << QString::fromLocal8Bit(argv[i]);
    const kolvar::Prikaz prikaz = kolvar::CtiPrikaz(argumenty);
    if (!prikaz.neznama.isEmpty()) {
        Vypis(stderr, kolvar::TextNeznameVolby(prikaz.neznama) + kolvar::TextPouziti());
        return 2;
    }
    if (prikaz.napoveda || prikaz.verze) {
        Vypis(stdout, prikaz.napoveda ? kolvar::TextPouziti() : kolvar::TextVerze());
        return 0;
    }
    if (!kolvar::JeDisplej(argumenty)) {
        Vypis(stderr, kolvar::TextBezDispleje());
        return 1;
    }

    // Before anything of the toolkit's: no plugin may come from the current folder.
    std::optional<kolvar::BezModuluZAktualniSlozky> moduly(std::in_place);
    kolvar::PismaPredem pisma;
    QApplication app(argc, argv);
    moduly.reset();
    kolvar::PripravAplikaci();
    // The window's first text needs the fonts.
    pisma.Pockej();

    kolvar::SystemNahoda nahoda;
    kolvar::SdlMediaPlayer hudba;
    kolvar::SdlMediaPlayer zvuk;
    int vysledek = 0;
    {
        kolvar::MainWindow okno(kolvar::NajdiSlozky(), nahoda, hudba, zvuk);
        hudba.onNotify = [&okno] { okno.Hra().HudbaNotify(); };
        okno.show();
        if (prikaz.mapa) kolvar::PrvniMapaPozdeji(okno, *prikaz.mapa);
        // The audio starts after the window is shown: its library loads on a worker thread, then
        // the players get their files and the music starts as when Hudba is switched on.
        kolvar::SpustZvukPozdeji(&okno, [&okno] { okno.Hra().HudbaNotify(); });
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
