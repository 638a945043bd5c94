// A file handed to SDL for streaming, read with pread from its descriptor. SDL2_mixer's FLAC
// decoder asks after every frame whether the file has ended, by seeking to its end and back;
// through stdio each question cost a seek, a stat and rereading the buffer. Here the size is
// known once and a seek only moves a number.
#pragma once

#include "ui/sdl/SdlKnihovna.h"

namespace kolvar {

// Takes over fd (closed with the stream, or at once if none can be made); velikost is the size
// the file had when it was checked. Null with SDL's error set when SDL cannot allocate it.
SDL_RWops* CteniZeSouboru(const SdlKnihovna& sdl, int fd, Sint64 velikost);

} // namespace kolvar
