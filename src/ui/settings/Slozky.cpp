#include "ui/settings/Slozky.h"

#include "game/TMainForm.h"
#include "ui/settings/Jazyk.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <pwd.h>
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

namespace {

// The folder with its "." and ".." resolved, so that an alias of the root ("/..", "/tmp/..",
// "/./") is known for one: as the system resolves it where it exists (links included), by its
// names where it does not exist yet. A name without such parts stays as it was given.
std::string BezTecek(const std::string& slozka)
{
    std::vector<std::string> casti;
    bool tecky = false;
    for (std::size_t i = 0; i < slozka.size();) {
        const std::size_t konec = std::min(slozka.find('/', i), slozka.size());
        const std::string cast = slozka.substr(i, konec - i);
        i = konec + 1;
        if (cast.empty()) continue;
        if (cast == "." || cast == "..") {
            tecky = true;
            if (cast == ".." && !casti.empty()) casti.pop_back();
        } else {
            casti.push_back(cast);
        }
    }
    if (!tecky) return slozka;
    if (char* skutecna = ::realpath(slozka.c_str(), nullptr)) {
        std::string vysledek = skutecna;
        std::free(skutecna);
        return vysledek;
    }
    std::string vysledek;
    for (const std::string& cast : casti) vysledek += "/" + cast;
    return vysledek.empty() ? "/" : vysledek;
}

// A folder named by the environment or the password database that may hold the player's files:
// absolute, and not the root itself under any of its names, where a player's files must never
// go. Nothing when it is not usable.
std::optional<std::string> Pouzitelna(const char* slozka)
{
    if (!slozka || slozka[0] != '/') return std::nullopt;
    std::string cesta = BezTecek(slozka);
    if (cesta.find_first_not_of('/') == std::string::npos) return std::nullopt;
    return cesta;
}

// The player's home: $HOME, else the password database's; empty when neither is usable.
std::string Domov()
{
    if (auto domov = Pouzitelna(std::getenv("HOME"))) return *domov;
    if (const passwd* zaznam = ::getpwuid(::geteuid()))
        if (auto domov = Pouzitelna(zaznam->pw_dir)) return *domov;
    return {};
}

// $<promenna>/kolvar/, else <home>/<podDomovem>/kolvar/; empty, said once on stderr, when
// there is no home. The environment is taken as bytes, whatever their encoding.
std::string SlozkaXdg(const char* promenna, const char* podDomovem)
{
    if (auto xdg = Pouzitelna(std::getenv(promenna))) return *xdg + "/kolvar/";
    const std::string domov = Domov();
    if (!domov.empty()) return domov + "/" + podDomovem + "/kolvar/";
    static bool receno = false;
    if (!std::exchange(receno, true))
        std::fprintf(stderr, "kolvar: %s\n",
                     PrelozPredem("Slozky",
                                  QT_TRANSLATE_NOOP("Slozky", "bez domovské složky (HOME ani "
                                                              "databáze uživatelů ji neudávají) se "
                                                              "nejlepší hráči, mapy ani nastavení "
                                                              "neukládají"))
                         .toLocal8Bit()
                         .constData());
    return {};
}

} // namespace

std::string SlozkaHrace() { return SlozkaXdg("XDG_DATA_HOME", ".local/share"); }

std::string SouborNastaveni()
{
    const std::string slozka = SlozkaXdg("XDG_CONFIG_HOME", ".config");
    return slozka.empty() ? slozka : slozka + "kolvar.conf";
}

Slozky NajdiSlozky() { return SlozkyProgramu(CestaSpustitelneho(), SlozkaHrace()); }

} // namespace kolvar
