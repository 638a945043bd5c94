// The game's music rendered once at build time: which file holds the sound of which MIDI file.
#pragma once

#include <string>
#include <string_view>

namespace kolvar {

// The rendered sound of a MIDI file lies beside it, named after the file and a fingerprint of its
// bytes: GMNUTRAC.MID with its bytes -> GMNUTRAC-0123456789abcdef.flac. A MIDI file that a player
// replaced has another fingerprint, finds no rendering and is synthesised live.
std::string VykreslenaHudba(const std::string& midiSoubor, std::string_view data);

} // namespace kolvar
