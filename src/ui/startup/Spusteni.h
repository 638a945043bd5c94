// The command line and the display, looked at before the toolkit starts: the toolkit aborts the
// program when it finds no display, so that case must be caught first.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kolvar {

// What the command line asks for, the toolkit's own options (-platform, -display, …) left out.
struct Prikaz {
    bool napoveda = false;
    bool verze = false;
    // An option the game does not know; the usage goes to stderr.
    QString neznama;
    // The map file the game starts with, as given.
    std::optional<QString> mapa;
};

Prikaz CtiPrikaz(const QStringList& argumenty);

// Whether a platform the toolkit would try can show a window: a named one that is neither X11
// nor Wayland (offscreen, vnc, …) is trusted; X11 needs $DISPLAY with its server reachable, Wayland
// its compositor's socket, each its plugin.
bool JeDisplej(const QStringList& argumenty);

// The texts of the command line, in the player's language once it is set.
QString TextPouziti();
QString TextVerze();
QString TextBezDispleje();
QString TextNeznameVolby(const QString& volba);

// The first map given on the command line, handed to the game once its window shows.
void PrvniMapaPozdeji(class MainWindow& okno, const QString& mapa);

} // namespace kolvar
