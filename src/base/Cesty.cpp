#include "base/Cesty.h"

#include "base/ChybaSouboru.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace kolvar {

namespace {

bool JeSoubor(const std::string& cesta)
{
    struct stat st {};
    return ::stat(cesta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

char MalePismeno(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::optional<std::string> NajdiBezVelikosti(const std::string& slozka, const std::string& jmeno)
{
    DIR* d = ::opendir(slozka.empty() ? "." : slozka.c_str());
    if (!d) return std::nullopt;
    std::vector<std::string> jmena;
    while (const dirent* e = ::readdir(d))
        if (StejneAzNaVelikost(e->d_name, jmeno)) jmena.emplace_back(e->d_name);
    ::closedir(d);
    // The listing's order depends on the file system; the choice must not.
    std::sort(jmena.begin(), jmena.end());
    for (const std::string& j : jmena)
        if (JeSoubor(slozka + j)) return slozka + j;
    return std::nullopt;
}

} // namespace

// Only the 26 Latin letters: the bytes of other characters stay as they are, so a name in any
// encoding is compared byte for byte apart from them.
bool StejneAzNaVelikost(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return MalePismeno(x) == MalePismeno(y);
           });
}

bool HoleJmeno(std::string_view jmeno)
{
    return !jmeno.empty() && jmeno != "." && jmeno != ".." &&
           jmeno.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<std::string> NajdiSoubor(const std::vector<std::string>& slozky,
                                       const std::string& jmeno)
{
    if (!HoleJmeno(jmeno)) return std::nullopt;
    for (const std::string& slozka : slozky)
        if (JeSoubor(slozka + jmeno)) return slozka + jmeno;
    for (const std::string& slozka : slozky)
        if (auto cesta = NajdiBezVelikosti(slozka, jmeno)) return cesta;
    return std::nullopt;
}

bool NicTamNeni(const std::string& cesta)
{
    struct stat st {};
    return ::lstat(cesta.c_str(), &st) != 0 && errno == ENOENT;
}

void VytvorSlozku(const std::string& slozka)
{
    if (slozka.empty()) return; // the current directory
    const std::string cela = slozka.ends_with('/') ? slozka : slozka + '/';
    // Each folder along the path in turn, from the top; one that is there already is fine.
    for (std::size_t lomitko = cela.find('/', 1); lomitko != std::string::npos;
         lomitko = cela.find('/', lomitko + 1)) {
        const std::string cast = cela.substr(0, lomitko);
        if (::mkdir(cast.c_str(), 0700) == 0) continue;
        const int chyba = errno;
        struct stat st {};
        if (chyba == EEXIST && ::stat(cast.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) continue;
        // Something other than a folder in the way: no file can be made below it.
        throw ChybaSouboru(TextChyby(chyba == EEXIST ? ENOTDIR : chyba, cast));
    }
}

} // namespace kolvar
