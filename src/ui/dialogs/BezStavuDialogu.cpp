#include "ui/dialogs/BezStavuDialogu.h"

#include <QSettings>
#include <QString>

namespace kolvar {

void BezStavuDialogu()
{
    static bool hotovo = false;
    if (hotovo) return;
    hotovo = true;
    // A device, not a folder: nothing is found under it and nothing can be made there, so the
    // toolkit reads no state and its save fails quietly, without a file made or a folder
    // touched anywhere.
    const QString nikam = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nikam);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nikam);
}

} // namespace kolvar
