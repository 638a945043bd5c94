/*
 * Turns system error numbers into the few translated texts the player sees, telling a missing file
 * from a missing folder by checking the path's directory part, and builds the sentences about maps
 * that could not be loaded or saved, and the detail line of a file error box, from those texts and
 * the file's name.
 */
#include "base/ChybaSouboru.h"
#include "base/Preklad.h"

#include "base/Texty.h"

#include <cerrno>
#include <sys/stat.h>

namespace kolvar {

namespace {

bool AdresarExistuje(std::string_view cesta)
{
    // Only the part before the last '/' is checked: a path with no slash lies in the current
    // directory, "/x" in the root, and "maps/a.map" needs "maps" to be a folder.
    const auto lomitko = cesta.rfind('/');
    if (lomitko == std::string_view::npos) return true; // the current directory
    const std::string adresar(lomitko == 0 ? std::string_view("/") : cesta.substr(0, lomitko));
    struct stat st {};
    return ::stat(adresar.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string TextChyby(int cislo, std::string_view cesta)
{
    switch (cislo) {
    case ENOENT:
        return AdresarExistuje(cesta) ? Tr("ChybaSouboru", "Soubor nenalezen")
                                      : Tr("ChybaSouboru", "Neplatné jméno souboru");
    case ENOTDIR: // a part of the directory is a file: the directory does not exist either
        return Tr("ChybaSouboru", "Neplatné jméno souboru");
    case EMFILE:
    case ENFILE: return Tr("ChybaSouboru", "Příliš mnoho otevřených souborů");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a directory is no file, as the original platform would have refused it
    case ETXTBSY: return Tr("ChybaSouboru", "Přístup k souboru odepřen");
    case ENOSPC:
    case EDQUOT: return Tr("ChybaSouboru", "Disk je plný");
    // An unlisted number keeps its value in the text, so that such failures can still be told
    // apart.
    default: return Arg(Tr("ChybaSouboru", "Chyba vstupu/výstupu %1"), {std::to_string(cislo)});
    }
}

std::string ZpravaNacteniMapy(DruhChyby druh, std::string_view text, std::string_view jmeno)
{
    const std::string j(jmeno);
    switch (druh) {
    case DruhChyby::Nenalezen:
        return Arg(Tr("ChybaSouboru", "Soubor s mapou „%1“ nebyl nalezen."), {j});
    case DruhChyby::KratkyObsah: return Arg(Tr("ChybaSouboru", "„%1“ není mapa hry KOLVAR."), {j});
    // Jina leaves the switch for the general sentence, which carries the failure's own text.
    case DruhChyby::Jina: break;
    }
    return Arg(Tr("ChybaSouboru", "Mapu „%1“ nelze načíst: %2."), {j, std::string(text)});
}

std::string ZpravaUlozeniMapy(std::string_view text, std::string_view jmeno)
{
    return Arg(Tr("ChybaSouboru", "Mapu nelze uložit do „%1“: %2."),
               {std::string(jmeno), std::string(text)});
}

std::string TextChybySouboru(std::string_view text, std::string_view jmeno)
{
    std::string zprava(text);
    zprava += "  (";
    zprava += jmeno;
    zprava += ")";
    return OrizniZnaky(zprava, 255);
}

} // namespace kolvar
