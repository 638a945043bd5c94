// The audio library's loader thread (SpustZvukPozdeji): loads SDL off the GUI thread and checks
// the music's renderings meanwhile.
#pragma once

namespace kolvar {

// Waits for a loader still at work; nothing when none was started.
void DockejNacitani();

} // namespace kolvar
