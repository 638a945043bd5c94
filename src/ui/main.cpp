// KOLVAR: start-up. The application, its title and fonts, the main window and its dialogs.
#include "ui/MainWindow.h"
#include "ui/SdlMediaPlayer.h"
#include "ui/Slozky.h"
#include "ui/SystemNahoda.h"
#include "ui/Vzhled.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    kolvar::PripravAplikaci();

    kolvar::SpustZvuk();
    kolvar::SystemNahoda nahoda;
    kolvar::SdlMediaPlayer hudba;
    kolvar::SdlMediaPlayer zvuk;
    int vysledek = 0;
    {
        kolvar::MainWindow okno(kolvar::NajdiSlozky(), nahoda, hudba, zvuk);
        hudba.onNotify = [&okno] { okno.Hra().HudbaNotify(); };
        okno.show();
        vysledek = app.exec();
        // A report still on its way must not reach a window that is gone.
        hudba.onNotify = nullptr;
    }
    kolvar::UkonciZvuk();
    return vysledek;
}
