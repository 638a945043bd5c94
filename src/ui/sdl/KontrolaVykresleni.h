// Whether the music's rendering made at build time holds every frame it states: checked whole,
// off the GUI thread while the audio library loads, and remembered for as long as the file stays
// the same.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace kolvar {

// A rendering checked whole, and which file it was.
struct Overeni {
    dev_t zarizeni = 0;
    ino_t uzel = 0;
    off_t velikost = 0;
    timespec zmena{};
    bool cela = false;
};

// The rendering of a MIDI file checked whole; nothing when it has none that can be read. Safe
// on any thread.
std::optional<std::pair<std::string, Overeni>> OverPredem(const std::string& midi);
// Remembers a check made beforehand. The GUI thread's alone.
void ZapamatujOvereni(const std::string& cesta, const Overeni& o);
// Whether the open rendering is whole: as checked beforehand when it is the same file, else
// checked now. The GUI thread's alone.
bool VykresleniCele(const std::string& cesta, int fd, std::size_t velikost);

} // namespace kolvar
