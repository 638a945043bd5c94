#include "ui/startup/Spusteni.h"

#include "replay/NahravkaSoubor.h"
#include "ui/net/AdresaHry.h"
#include "ui/net/SitovaHra.h"
#include "ui/settings/Jazyk.h"
#include "ui/window/MainWindow.h"
#include "ui/window/Prehravani.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#ifndef KOLVAR_VERZE
#define KOLVAR_VERZE "1.3"
#endif

namespace kolvar {

namespace {

// The toolkit's options that take a value: their value is no map.
const QStringList VolbySHodnotou{"-platform",      "-platformpluginpath",
                                 "-platformtheme", "-plugin",
                                 "-display",       "-geometry",
                                 "-style",         "-stylesheet",
                                 "-session",       "-qwindowgeometry",
                                 "-qwindowtitle",  "-qwindowicon",
                                 "-name",          "-title"};

// The toolkit's own switches without a value; any other single dash is no option of the game.
const QStringList PrepinaceToolkitu{"-reverse", "-widgetcount", "-nograb",
                                    "-dograb",  "-sync",        "-qmljsdebugger"};

QString HodnotaVolby(const QStringList& argumenty, const QString& volba)
{
    const int i = argumenty.indexOf(volba);
    return i > 0 && i + 1 < argumenty.size() ? argumenty[i + 1] : QString();
}

// How long a display's socket may take to answer, refusals included: a server that resets after
// its last client refuses for a moment, and one that never accepts must not hold the start.
constexpr int TrpelivostMs = 1500;
constexpr int OpakovaniMs = 50;

enum class Odpoved { Prijat, Pozdeji, Nikdo };

// A connection to a compositor is only queued until it is served: the toolkit would then wait
// for its first answer for ever. Asked for a sync (wl_display 1, request 0, new callback 2), a
// live compositor answers at once.
bool WaylandOdpovida(int s)
{
    const std::uint32_t synchronizace[3] = {1, (12u << 16) | 0u, 2};
    if (::send(s, synchronizace, sizeof synchronizace, MSG_NOSIGNAL) !=
        static_cast<ssize_t>(sizeof synchronizace))
        return false;
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, TrpelivostMs) != 1) return false;
    char odpoved[8];
    return ::recv(s, odpoved, sizeof odpoved, 0) > 0;
}

// One try of a Unix socket; abstract names start with '@'. A server whose queue is full may take
// the connection a moment later; so may one that refuses at a name in the file system (it
// resets, or starts), while an abstract name that refuses has no server at all.
Odpoved ZkusSoket(const QByteArray& cesta, bool wayland)
{
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    if (cesta.size() >= static_cast<qsizetype>(sizeof adresa.sun_path)) return Odpoved::Nikdo;
    std::memcpy(adresa.sun_path, cesta.constData(), cesta.size());
    socklen_t delka = offsetof(sockaddr_un, sun_path) + cesta.size();
    const bool abstraktni = cesta.startsWith('@');
    if (abstraktni)
        adresa.sun_path[0] = '\0';
    else
        ++delka;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return Odpoved::Nikdo;
    const bool spojeno = ::connect(s, reinterpret_cast<sockaddr*>(&adresa), delka) == 0;
    const int chyba = errno;
    const bool odpovida = spojeno && (!wayland || WaylandOdpovida(s));
    ::close(s);
    if (odpovida) return Odpoved::Prijat;
    if (spojeno) return Odpoved::Nikdo;
    if (chyba == EAGAIN || chyba == EINTR || (chyba == ECONNREFUSED && !abstraktni))
        return Odpoved::Pozdeji;
    return Odpoved::Nikdo;
}

// Whether one of the sockets accepts a connection, asked again while one may do so later.
bool SoketOdpovida(const QList<QByteArray>& cesty, bool wayland = false)
{
    for (int cekano = 0;; cekano += OpakovaniMs) {
        bool pozdeji = false;
        for (const QByteArray& c : cesty) {
            const Odpoved o = ZkusSoket(c, wayland);
            if (o == Odpoved::Prijat) return true;
            pozdeji = pozdeji || o == Odpoved::Pozdeji;
        }
        if (!pozdeji || cekano >= TrpelivostMs) return false;
        ::usleep(OpakovaniMs * 1000);
    }
}

// Whether the toolkit would find the platform plugin whose file name starts so.
bool MaPlugin(const QString& zacatek)
{
    QStringList slozky{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
    for (const QString& s : qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        slozky << s + "/platforms";
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        slozky << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& s : slozky)
        if (!QDir(s).entryList({zacatek + "*.so"}, QDir::Files).isEmpty()) return true;
    return false;
}

bool X11(const QString& displej)
{
    if (displej.isEmpty() || !MaPlugin("libqxcb")) return false;
    // host:n.s; a remote server cannot be asked cheaply, the toolkit will say.
    const int dvojtecka = displej.lastIndexOf(':');
    if (dvojtecka < 0) return false;
    const QString pocitac = displej.left(dvojtecka);
    if (!pocitac.isEmpty() && pocitac != "unix") return true;
    const QString cislo = displej.mid(dvojtecka + 1).section('.', 0, 0);
    const QByteArray soket = "/tmp/.X11-unix/X" + cislo.toLatin1();
    return SoketOdpovida({"@" + soket, soket});
}

bool Wayland()
{
    if (!MaPlugin("libqwayland")) return false;
    QByteArray jmeno = qgetenv("WAYLAND_DISPLAY");
    if (jmeno.isEmpty()) jmeno = "wayland-0";
    if (jmeno.startsWith('/')) return SoketOdpovida({jmeno}, true);
    const QByteArray slozka = qgetenv("XDG_RUNTIME_DIR");
    return !slozka.isEmpty() && SoketOdpovida({slozka + "/" + jmeno}, true);
}

} // namespace

Prikaz CtiPrikaz(const QStringList& argumenty)
{
    Prikaz p;
    bool jenMapy = false; // after "--" even a name that starts with '-' is a map
    for (int i = 1; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (jenMapy) {
            if (!p.mapa) {
                p.mapa = a;
                p.poradiMapy = i;
            }
        } else if (a == "--")
            jenMapy = true;
        else if (a == "--help" || a == "-h")
            p.napoveda = true;
        else if (a == "--version")
            p.verze = true;
        else if (a == "--replay") {
            if (i + 1 < argumenty.size()) {
                p.zaznam = argumenty[++i];
                p.poradiZaznamu = i;
            } else {
                p.zaznamBezSouboru = true;
            }
        } else if (a.startsWith("--replay=")) {
            p.zaznam = a.mid(9);
            p.poradiZaznamu = -1;
        } else if (a == "--host") {
            p.host = SitovaHra::VychoziPort;
            // The port is optional: a next argument of digits is it.
            if (i + 1 < argumenty.size() && !argumenty[i + 1].isEmpty() &&
                argumenty[i + 1][0].isDigit()) {
                const auto port = CtiPort(argumenty[++i]);
                if (port)
                    p.host = *port;
                else if (!p.spatnaAdresa)
                    p.spatnaAdresa = argumenty[i];
            }
        } else if (a == "--join") {
            if (i + 1 < argumenty.size()) {
                p.pripojit = argumenty[++i];
                if (!CtiAdresuHry(*p.pripojit, SitovaHra::VychoziPort) && !p.spatnaAdresa)
                    p.spatnaAdresa = *p.pripojit;
            } else if (!p.spatnaAdresa) {
                p.spatnaAdresa = QString();
            }
        } else if (VolbySHodnotou.contains(a))
            ++i;
        else if (PrepinaceToolkitu.contains(a) || a.startsWith("-style=") ||
                 a.startsWith("-stylesheet="))
            ;
        else if (a.startsWith('-') && a.size() > 1) {
            if (p.neznama.isEmpty()) p.neznama = a;
        } else if (!p.mapa) {
            p.mapa = a;
            p.poradiMapy = i;
        }
    }
    return p;
}

bool JeDisplej(const QStringList& argumenty)
{
    QString platformy = HodnotaVolby(argumenty, "-platform");
    if (platformy.isEmpty()) platformy = qEnvironmentVariable("QT_QPA_PLATFORM");
    QString displej = HodnotaVolby(argumenty, "-display");
    if (displej.isEmpty()) displej = qEnvironmentVariable("DISPLAY");
    QStringList nazvy;
    for (const QString& p : platformy.split(';', Qt::SkipEmptyParts)) nazvy << p.section(':', 0, 0);
    if (nazvy.isEmpty()) {
        // The toolkit's own order: Wayland in a Wayland session, then X11.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qgetenv("XDG_SESSION_TYPE") == "wayland")
            nazvy << "wayland";
        nazvy << "xcb";
    }
    bool waylandNeodpovida = false;
    for (const QString& n : nazvy) {
        if (n == "xcb") {
            if (!X11(displej)) continue;
            // The toolkit would try the silent compositor first and wait on it for ever.
            if (waylandNeodpovida && platformy.isEmpty()) qputenv("QT_QPA_PLATFORM", "xcb");
            return true;
        } else if (n.startsWith("wayland")) {
            if (Wayland()) return true;
            waylandNeodpovida = true;
        } else {
            return true;
        }
    }
    return false;
}

QString TextPouziti()
{
    return PrelozPredem(
        "main", QT_TRANSLATE_NOOP("main", "Použití: kolvar [VOLBA] [MAPA]\n"
                                          "Hra KOLVAR: had, kroužky a počítačoví hadi.\n"
                                          "\n"
                                          "  MAPA        soubor s mapou, kterou hra začne\n"
                                          "  --replay ZÁZNAM\n"
                                          "              přehraje záznam hry (*.kolvarrec);\n"
                                          "              záznam lze dát i místo mapy\n"
                                          "  --host [PORT]\n"
                                          "              založí hru po síti (port 47300)\n"
                                          "  --join HOSTITEL[:PORT]\n"
                                          "              připojí se ke hře po síti\n"
                                          "  --help      vypíše tuto nápovědu a skončí\n"
                                          "  --version   vypíše verzi a skončí\n"));
}

QString TextVerze() { return QStringLiteral("kolvar " KOLVAR_VERZE "\n"); }

QString TextBezDispleje()
{
    return PrelozPredem(
        "main",
        QT_TRANSLATE_NOOP(
            "main",
            "kolvar: není kde hru zobrazit, chybí grafické prostředí (X11 nebo Wayland).\n"));
}

QString TextNeznameVolby(const QString& volba)
{
    return PrelozPredem("main", QT_TRANSLATE_NOOP("main", "kolvar: neznámá volba %1\n")).arg(volba);
}

QString TextZaznamBezSouboru()
{
    return PrelozPredem(
        "main", QT_TRANSLATE_NOOP("main", "kolvar: volbě --replay chybí soubor se záznamem\n"));
}

QString TextSpatneAdresy(const QString& adresa)
{
    if (adresa.isEmpty())
        return PrelozPredem("main",
                            QT_TRANSLATE_NOOP("main", "kolvar: volbě --join chybí adresa hry\n"));
    return PrelozPredem("main", QT_TRANSLATE_NOOP("main", "kolvar: %1 není adresa ani port hry\n"))
        .arg(adresa);
}

bool JeZaznam(const std::string& cesta)
{
    // A FIFO or a device under the name is no recording, and is not even opened: opening one
    // may block or act on it. Looked at again once open, in case it was swapped meanwhile.
    struct stat pred {};
    if (::stat(cesta.c_str(), &pred) != 0 || !S_ISREG(pred.st_mode)) return false;
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat s {};
    char podpis[8] = {};
    const bool je = ::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) &&
                    ::read(fd, podpis, sizeof podpis) == static_cast<ssize_t>(sizeof podpis) &&
                    std::memcmp(podpis, "KOLVAREC", sizeof podpis) == 0;
    ::close(fd);
    return je;
}

void ZaznamPozdeji(MainWindow& okno, const std::string& cesta)
{
    // After the window is up, so that a box about the file stands over it.
    QTimer::singleShot(0, &okno, [&okno, cesta] { okno.Zaznamy().PrehrajSoubor(cesta); });
}

void PrvniMapaPozdeji(MainWindow& okno, const QString& mapa)
{
    PrvniMapaPozdeji(okno, QFile::encodeName(mapa).toStdString());
}

void PrvniMapaPozdeji(MainWindow& okno, const std::string& mapa)
{
    // After the window is up, so that a box about the file stands over it.
    QTimer::singleShot(0, &okno, [&okno, mapa] { okno.Hra().PrvniMapaZCesty(mapa); });
}

bool ZapisCely(std::FILE* kam, const QString& text)
{
    const QByteArray bajty = text.toLocal8Bit();
    const bool zapsano = std::fwrite(bajty.constData(), 1, bajty.size(), kam) ==
                         static_cast<std::size_t>(bajty.size());
    return std::fflush(kam) == 0 && zapsano && !std::ferror(kam);
}

} // namespace kolvar
