// The controllers' mapping file a player names in SDL_GAMECONTROLLERCONFIG_FILE. SDL opens it
// with a plain fopen on the window's thread: a FIFO there would freeze the window for good.
#pragma once

namespace kolvar {

struct SdlKnihovna;

// Lets SDL read the named file only when it is a regular file (or a link to one); anything else
// is skipped with one line on stderr. Before the controllers' subsystem starts.
void ProverSouborMapovani(const SdlKnihovna& sdl);

} // namespace kolvar
