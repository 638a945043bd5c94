/*
 * Gives the main form's mouse events and editor menu commands empty bodies: each accepts its
 * arguments and changes nothing, so TEditor's state is not driven from here.
 */
#include "game/TMainForm.h"

namespace kolvar {

// The editor's commands arrive with the map-editor issue.
void TMainForm::FormMouseDown(Tlacitko, int, int) {}
void TMainForm::FormMouseMove(int, int) {}
void TMainForm::FormMouseUp(Tlacitko) {}
void TMainForm::menuEditovatClick() {}
void TMainForm::menuUlozitClick() {}
void TMainForm::menuNacistClick() {}
void TMainForm::menuNasledujiciMapaClick() {}
void TMainForm::menuSmazatClick() {}
void TMainForm::menuMalyClick(int) {}
void TMainForm::pmenuCernaClick(int) {}
void TMainForm::menuNacistPrvniClick() {}

} // namespace kolvar
