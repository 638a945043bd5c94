// Where the game's files are found: a bare map name looked up over the player's and the data
// folder, and the player's folder made when something is first written into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvar {

// Whether jmeno can only name a file directly inside a folder: not empty, not "." or "..", no
// '/' and no zero byte (which would end the name early for the system and name another file).
bool HoleJmeno(std::string_view jmeno);

// Whether two names differ at most in the case of the 26 ASCII letters.
bool StejneAzNaVelikost(std::string_view a, std::string_view b);

// The path of the regular file named jmeno: by its exact name in each folder in turn, then, when
// none holds it, by a name that differs only in ASCII letter case, again in each folder in turn
// (of several such names in one folder, the least in byte order). Folders end in '/'; an empty
// one is the current directory. Nothing when jmeno is not a bare name or no folder has the file.
std::optional<std::string> NajdiSoubor(const std::vector<std::string>& slozky,
                                       const std::string& jmeno);

// Whether nothing at all is at cesta, not even a dangling link; any other failure to look
// (a folder that is a file, one that may not be searched) is something there, for the reader
// to report.
bool NicTamNeni(const std::string& cesta);

// Makes the folder and every missing folder above it, readable by their owner alone. A failure
// throws ChybaSouboru with the platform's text.
void VytvorSlozku(const std::string& slozka);

} // namespace kolvar
