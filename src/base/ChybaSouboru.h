// A failed file operation, carrying the text the player sees, and the texts of the platform's
// file failures.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kolvar {

// What went wrong, as far as a plain message to the player needs to tell it apart.
enum class DruhChyby {
    Jina,
    Nenalezen,   // no file of that name in a folder that exists
    KratkyObsah, // the file ended before what had to be read
};

// what() is the failure's text alone, e.g. "Soubor nenalezen"; the caller adds the file name.
class ChybaSouboru : public std::runtime_error {
public:
    explicit ChybaSouboru(const std::string& text, DruhChyby druh = DruhChyby::Jina)
        : std::runtime_error(text), druh_(druh)
    {
    }
    DruhChyby Druh() const { return druh_; }

private:
    DruhChyby druh_;
};

// The text of system error number cislo met while working on the file cesta: "Soubor nenalezen"
// (or "Neplatné jméno souboru" when the directory part of cesta does not exist), "Příliš mnoho
// otevřených souborů", "Přístup k souboru odepřen", "Disk je plný" or "Chyba vstupu/výstupu n".
std::string TextChyby(int cislo, std::string_view cesta);

// The plain sentence for a map file the player chose or named that could not be read: "Soubor
// s mapou „x“ nebyl nalezen.", "„x“ není mapa hry KOLVAR." or "Mapu „x“ nelze načíst: <text>."
// The name is the file's as the player gave it.
std::string ZpravaNacteniMapy(DruhChyby druh, std::string_view text, std::string_view jmeno);
// The same for a map the player saves: "Mapu nelze uložit do „x“: <text>."
std::string ZpravaUlozeniMapy(std::string_view text, std::string_view jmeno);

// The detail text of an error box about a file: text + "  (" + jmeno + ")", cut to 255 characters.
std::string TextChybySouboru(std::string_view text, std::string_view jmeno);

} // namespace kolvar
