// How long a Standard MIDI File plays: the music player's own clock for the end of a piece.
#pragma once

#include <string_view>

namespace kolvar {

// Seconds from the start to the last track's end, through every tempo change; negative when the
// data is not a Standard MIDI File. Any bytes are safe: nothing is thrown, nothing read past the
// end.
double DelkaMidi(std::string_view data);

} // namespace kolvar
