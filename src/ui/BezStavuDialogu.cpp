#include "ui/BezStavuDialogu.h"

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace kolvar {

namespace {

// A folder that exists for lookups but is gone from the file system: every file opened in it
// is missing, every one created fails. Empty when none could be made.
QString SmazanaSlozka()
{
    QByteArray koren = qgetenv("XDG_RUNTIME_DIR");
    if (koren.isEmpty() || koren[0] != '/') koren = "/tmp";
    std::string vzor = koren.toStdString() + "/kolvar-XXXXXX";
    if (!::mkdtemp(vzor.data())) return {};
    const int fd = ::open(vzor.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ::rmdir(vzor.c_str());
    if (fd < 0) return {};
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

} // namespace

void BezStavuDialogu()
{
    static bool hotovo = false;
    if (hotovo) return;
    hotovo = true;
    QString nikam = SmazanaSlozka();
    // Without one, a device that is no folder does as well: nothing can be made under it.
    if (nikam.isEmpty()) nikam = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nikam);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nikam);
}

} // namespace kolvar
