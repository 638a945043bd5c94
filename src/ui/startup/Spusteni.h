// The command line and the display, looked at before the toolkit starts: the toolkit aborts the
// program when it finds no display, so that case must be caught first.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace kolvar {

// What the command line asks for, the toolkit's own options (-platform, -display, …) left out.
struct Prikaz {
    bool napoveda = false;
    bool verze = false;
    // An option the game does not know; the usage goes to stderr.
    QString neznama;
    // The map file the game starts with, as given, and where it stands among the arguments
    // (so that its bytes can be taken as they are, whatever their encoding).
    std::optional<QString> mapa;
    int poradiMapy = -1;
    // A recording to play (--replay FILE, --replay=FILE), as mapa: the text and where it stands.
    // poradiZaznamu is -1 for --replay=FILE, whose bytes follow the '='.
    std::optional<QString> zaznam;
    int poradiZaznamu = -1;
    // --replay without its file.
    bool zaznamBezSouboru = false;
    // A network game: --host [PORT] opens the host's lobby, --join HOST[:PORT] joins one.
    std::optional<std::uint16_t> host;
    std::optional<QString> pripojit;
    // --host or --join with a value that is no port or address (the value as given).
    std::optional<QString> spatnaAdresa;
};

Prikaz CtiPrikaz(const QStringList& argumenty);

// Whether a platform the toolkit would try can show a window: a named one that is neither X11
// nor Wayland (offscreen, vnc, …) is trusted; X11 needs $DISPLAY with its server reachable, Wayland
// its compositor's socket, each its plugin. Never blocks: a socket that does not answer within a
// moment counts as none, and one refused (a server that resets) is tried again for a moment.
// When the toolkit would try a Wayland socket that does not answer before a working X11 server,
// it is told to take X11, since its own connect would wait for ever.
bool JeDisplej(const QStringList& argumenty);

// The texts of the command line, in the player's language once it is set.
QString TextPouziti();
QString TextVerze();
QString TextBezDispleje();
QString TextNeznameVolby(const QString& volba);
QString TextZaznamBezSouboru();
QString TextSpatneAdresy(const QString& adresa);

// Whether the file starts as a recording does: a desktop hands a recording over as a plain
// argument, where a map would stand. Only a regular file is looked into.
bool JeZaznam(const std::string& cesta);

// The recording given on the command line, played once the window shows; one that cannot be
// played is told in a box over the window and in one line on stderr.
void ZaznamPozdeji(class MainWindow& okno, const std::string& cesta);

// The first map given on the command line, handed to the game once its window shows.
void PrvniMapaPozdeji(class MainWindow& okno, const QString& mapa);
void PrvniMapaPozdeji(class MainWindow& okno, const std::string& mapa);

// Writes text, whole, to the stream and flushes it; false when that failed (a full disk, a
// closed pipe), which --help and --version must report in their status.
bool ZapisCely(std::FILE* kam, const QString& text);

} // namespace kolvar
