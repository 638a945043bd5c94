// KOLVAR: start-up. The application, its title and fonts, the main window and its dialogs.
#include "ui/MainWindow.h"
#include "ui/Ovladace.h"
#include "ui/SdlMediaPlayer.h"
#include "ui/Slozky.h"
#include "ui/SystemNahoda.h"
#include "ui/Vzhled.h"

#include <QApplication>

int main(int argc, char** argv)
{
    kolvar::PismaPredem pisma;
    QApplication app(argc, argv);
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
