#include "ui/Slozky.h"

#include "game/TMainForm.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace kolvar {

namespace {

// The folder above one ending in '/'. The kernel's path of the executable holds no "." or ".."
// and no links, so cutting the last name is exact.
std::string Nadrazena(const std::string& slozka)
{
    if (slozka.size() <= 1) return slozka; // "/" is its own parent; "" stays the current one
    return TMainForm::DirSplit(slozka.substr(0, slozka.size() - 1));
}

bool JeSlozka(const std::string& cesta)
{
    struct stat st {};
    return ::stat(cesta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string CestaSpustitelneho()
{
    std::string cesta(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", cesta.data(), cesta.size());
        if (n < 0) break;
        if (static_cast<std::size_t>(n) < cesta.size()) {
            cesta.resize(static_cast<std::size_t>(n));
            return cesta;
        }
        cesta.resize(cesta.size() * 2); // possibly cut short: ask again with more room
    }
    // Without /proc the toolkit's answer is the best there is.
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

Slozky SlozkyProgramu(const std::string& cestaSpustitelneho, const std::string& slozkaHrace)
{
    const std::string program = TMainForm::DirSplit(cestaSpustitelneho);
    const std::string prefix = Nadrazena(program);
    const std::string instalovana = prefix + "share/games/kolvar/";
    Slozky s;
    s.Dat = JeSlozka(instalovana) ? instalovana : program;
    s.Hrace = slozkaHrace;
    s.StareTabulky = {program + "KOLVAR.TOP", prefix + "lib/kolvar/KOLVAR.TOP"};
    return s;
}

std::string SlozkaHrace()
{
    std::string data =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .toStdString();
    // The toolkit reads the environment as UTF-8 text: bytes of another encoding would not come
    // back. Those are taken as they stand, by the same rule.
    auto ztraciSe = [](const QByteArray& b) {
        return QFile::encodeName(QFile::decodeName(b)) != b;
    };
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    const QByteArray domov = qgetenv("HOME");
    if (xdg.startsWith('/')) {
        if (ztraciSe(xdg)) data = xdg.toStdString();
    } else if (domov.startsWith('/') && ztraciSe(domov)) {
        data = domov.toStdString() + "/.local/share";
    }
    return data + "/kolvar/";
}

Slozky NajdiSlozky() { return SlozkyProgramu(CestaSpustitelneho(), SlozkaHrace()); }

} // namespace kolvar
