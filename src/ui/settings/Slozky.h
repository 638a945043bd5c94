// The game's folders as the window layer finds them for the core: the data folder relative to
// the executable, the player's own folder after the desktop's conventions, and where earlier
// installs kept the table of best players. Paths are the file system's bytes, never text: a
// folder named in another encoding than UTF-8 must still be found.
#pragma once

#include <string>
#include <vector>

namespace kolvar {

struct Slozky {
    std::string Dat;   // maps, music, chime; read only
    std::string Hrace; // KOLVAR.TOP and the player's maps; made on the first write
    std::vector<std::string> StareTabulky;
};

// The running executable's path as the kernel reports it (links resolved), byte for byte.
std::string CestaSpustitelneho();

// The folders of an executable at cestaSpustitelneho, with slozkaHrace as the player's folder.
// Installed, the executable lies in <prefix>/games and its data in <prefix>/share/games/kolvar;
// when that folder is missing (the build tree, an unpacked archive) the data lie beside the
// executable. Old tables: beside the executable, and where the launcher-based install kept its
// program folder (<prefix>/lib/kolvar).
Slozky SlozkyProgramu(const std::string& cestaSpustitelneho, const std::string& slozkaHrace);

// $XDG_DATA_HOME/kolvar/, by default ~/.local/share/kolvar/; not made here. A variable that is
// unset, empty, relative or the root is passed over; without $HOME the home comes from the
// password database. With no home at all: empty (no player's files are kept; said once on
// stderr), never a folder at the root.
std::string SlozkaHrace();

// The settings file $XDG_CONFIG_HOME/kolvar/kolvar.conf, by default ~/.config/kolvar/kolvar.conf,
// by the same rules; empty with no home.
std::string SouborNastaveni();

// Everything above for the running program.
Slozky NajdiSlozky();

} // namespace kolvar
