#include "game/TMainForm.h"

namespace kolvar {

// Music and sound arrive with the game-state issue.
void TMainForm::menuHudbaClick() {}
void TMainForm::menuZvukyClick() {}
void TMainForm::HudbaNotify() {}
void TMainForm::ZvukKolecka() {}

} // namespace kolvar
