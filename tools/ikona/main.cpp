// Writes the program's icon as PNG files into a hicolor icon-theme tree for installation:
// <directory>/<n>x<n>/apps/kolvar.png for 32, 64, 128 and 256 pixels.
#include "ui/look/Ikona.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon-theme directory>\n", argv[0]);
        return 2;
    }
    const QString koren = QString::fromLocal8Bit(argv[1]);
    for (int nasobek : {1, 2, 4, 8}) {
        const int strana = kolvar::VELIKOST_IKONY * nasobek;
        const QString adresar = QStringLiteral("%1/%2x%2/apps").arg(koren).arg(strana);
        const QString soubor = adresar + "/kolvar.png";
        if (!QDir().mkpath(adresar) || !kolvar::IkonaObrazek(nasobek).save(soubor, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(soubor));
            return 1;
        }
    }
    return 0;
}
