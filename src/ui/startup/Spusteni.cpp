#include "ui/startup/Spusteni.h"

#include "ui/settings/Jazyk.h"
#include "ui/window/MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

QString HodnotaVolby(const QStringList& argumenty, const QString& volba)
{
    const int i = argumenty.indexOf(volba);
    return i > 0 && i + 1 < argumenty.size() ? argumenty[i + 1] : QString();
}

// Whether a Unix socket accepts a connection; abstract names start with '@'.
bool SoketOdpovida(const QByteArray& cesta)
{
    sockaddr_un adresa{};
    adresa.sun_family = AF_UNIX;
    if (cesta.size() >= static_cast<qsizetype>(sizeof adresa.sun_path)) return false;
    std::memcpy(adresa.sun_path, cesta.constData(), cesta.size());
    socklen_t delka = offsetof(sockaddr_un, sun_path) + cesta.size();
    if (cesta.startsWith('@'))
        adresa.sun_path[0] = '\0';
    else
        ++delka;
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const bool spojeno = ::connect(s, reinterpret_cast<sockaddr*>(&adresa), delka) == 0;
    ::close(s);
    return spojeno;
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
    return SoketOdpovida("@" + soket) || SoketOdpovida(soket);
}

bool Wayland()
{
    if (!MaPlugin("libqwayland")) return false;
    QByteArray jmeno = qgetenv("WAYLAND_DISPLAY");
    if (jmeno.isEmpty()) jmeno = "wayland-0";
    if (jmeno.startsWith('/')) return SoketOdpovida(jmeno);
    const QByteArray slozka = qgetenv("XDG_RUNTIME_DIR");
    return !slozka.isEmpty() && SoketOdpovida(slozka + "/" + jmeno);
}

} // namespace

Prikaz CtiPrikaz(const QStringList& argumenty)
{
    Prikaz p;
    bool jenMapy = false; // after "--" even a name that starts with '-' is a map
    for (int i = 1; i < argumenty.size(); ++i) {
        const QString& a = argumenty[i];
        if (jenMapy) {
            if (!p.mapa) p.mapa = a;
        } else if (a == "--")
            jenMapy = true;
        else if (a == "--help" || a == "-h")
            p.napoveda = true;
        else if (a == "--version")
            p.verze = true;
        else if (VolbySHodnotou.contains(a))
            ++i;
        else if (a.startsWith("--"))
            p.neznama = a;
        else if (a.startsWith('-') && a.size() > 1)
            ; // the toolkit's own switches (-reverse, …)
        else if (!p.mapa)
            p.mapa = a;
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
    for (const QString& n : nazvy) {
        if (n == "xcb") {
            if (X11(displej)) return true;
        } else if (n.startsWith("wayland")) {
            if (Wayland()) return true;
        } else {
            return true;
        }
    }
    return false;
}

QString TextPouziti()
{
    return PrelozPredem("main",
                        QT_TRANSLATE_NOOP("main", "Použití: kolvar [VOLBA] [MAPA]\n"
                                                  "Hra KOLVAR: had, kroužky a počítačoví hadi.\n"
                                                  "\n"
                                                  "  MAPA        soubor s mapou, kterou hra začne\n"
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

void PrvniMapaPozdeji(MainWindow& okno, const QString& mapa)
{
    // After the window is up, so that a box about the file stands over it.
    QTimer::singleShot(0, &okno, [&okno, cesta = QFile::encodeName(mapa).toStdString()] {
        okno.Hra().PrvniMapaZCesty(cesta);
    });
}

} // namespace kolvar
