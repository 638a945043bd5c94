// Pausing and resuming a game: by the player, or by itself when the program loses the focus.
#include "base/Preklad.h"
#include "game/TMainForm.h"

#include "base/TUdaje.h"
#include "snakes/THad.h"
#include "snakes/TKlavesnice.h"

namespace kolvar {

bool TMainForm::HraBezi() const { return Hrac && Udaje && Udaje->Hraje; }

void TMainForm::menuPauzaClick()
{
    if (Pauza) {
        KonecPauzy();
        return;
    }
    if (!HraBezi()) return;
    Pauza = true;
    okno_.setTimer(Casovac::GameTimer, false);
    // Keys pressed now would steer the snake the moment it runs on.
    PovolKlavesnice(false);
    okno_.setItemChecked(Polozka::menuPauza, true);
    okno_.setStatusNote(Tr("TMainForm", "PAUZA"));
}

void TMainForm::AplikaceNeaktivni()
{
    if (!Pauza) menuPauzaClick();
}

void TMainForm::PauzaProDialog()
{
    if (!Pauza) menuPauzaClick();
}

void TMainForm::KonecPauzy()
{
    if (!Pauza) return;
    ZapomenPauzu();
    if (!HraBezi()) return;
    okno_.setTimer(Casovac::GameTimer, true);
    PovolKlavesnice(true);
}

void TMainForm::ZapomenPauzu()
{
    if (!Pauza) return;
    Pauza = false;
    okno_.setItemChecked(Polozka::menuPauza, false);
    okno_.setStatusNote("");
}

} // namespace kolvar
