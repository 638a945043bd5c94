// A failed file operation, carrying the text the player sees, and the texts of the platform's
// file failures.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kolvar {

// what() is the failure's text alone, e.g. "Soubor nenalezen"; the caller adds the file name.
class ChybaSouboru : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of system error number cislo met while working on the file cesta: "Soubor nenalezen"
// (or "Neplatné jméno souboru" when the directory part of cesta does not exist), "Příliš mnoho
// otevřených souborů", "Přístup k souboru odepřen", "Disk je plný" or "Chyba vstupu/výstupu n".
std::string TextChyby(int cislo, std::string_view cesta);

// The detail text of an error box about a file: text + "  (" + jmeno + ")", cut to 255 characters.
std::string TextChybySouboru(std::string_view text, std::string_view jmeno);

} // namespace kolvar
