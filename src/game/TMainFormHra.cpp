#include "game/TMainForm.h"

namespace kolvar {

// The game flow arrives with the whole-game issue.
void TMainForm::menuNovaClick() {}
void TMainForm::menuZrusitClick() {}
void TMainForm::StartUrovne() {}
void TMainForm::PripravUroven() {}
void TMainForm::GameTimerTimer() {}
void TMainForm::ZrusHru() {}

} // namespace kolvar
