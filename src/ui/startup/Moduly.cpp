#include "ui/startup/Moduly.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <fcntl.h>
#include <unistd.h>

namespace kolvar {

QStringList CestyModulu(const QByteArray& qtPluginPath)
{
    QStringList cesty;
    auto pridej = [&cesty](const QString& cesta) {
        if (cesta.isEmpty() || !QDir::isAbsolutePath(cesta)) return;
        const QString cista = QDir::cleanPath(cesta);
        if (!cesty.contains(cista)) cesty.append(cista);
    };
    pridej(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    // The player's own variable is honoured, as the toolkit honours it, but only where it names
    // a folder independent of where the game was started from.
    for (const QByteArray& cesta : qtPluginPath.split(':')) pridej(QFile::decodeName(cesta));
    return cesty;
}

namespace {

void NastavCesty() { QCoreApplication::setLibraryPaths(CestyModulu(qgetenv("QT_PLUGIN_PATH"))); }

} // namespace

BezModuluZAktualniSlozky::BezModuluZAktualniSlozky()
{
    NastavCesty();
    // Without a way back the player's relative paths (a map named on the command line) would
    // break: then the folder stays, and the list set after the start still holds.
    puvodni_ = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (puvodni_ < 0) return;
    if (::chdir("/") != 0) {
        ::close(puvodni_);
        puvodni_ = -1;
    }
}

BezModuluZAktualniSlozky::~BezModuluZAktualniSlozky()
{
    if (puvodni_ >= 0) {
        [[maybe_unused]] const int vraceno = ::fchdir(puvodni_);
        ::close(puvodni_);
    }
    NastavCesty();
}

} // namespace kolvar
