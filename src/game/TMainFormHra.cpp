// The flow of a game: a new game, the start and preparation of a level, the game tick with the
// end of a level, and cancelling.
#include "base/Preklad.h"
#include "game/TMainForm.h"

#include "base/Nahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/PozorovatelHry.h"
#include "scores/TTopForm.h"
#include "snakes/Hriste.h"
#include "snakes/TCPU1.h"
#include "snakes/TCPU2.h"
#include "snakes/TCPU3.h"
#include "snakes/THrac.h"
#include "snakes/TKlavesnice.h"

#include <exception>

namespace kolvar {

namespace {

constexpr int ZIVOTU_NA_ZACATKU = 5;
constexpr int HADU_V_PRVNI_UROVNI = 2;
constexpr int KOLECEK_V_UROVNI = 20;
constexpr std::uint8_t PALETA_HRACE = 0;
constexpr std::uint8_t INTELIGENCE_HRACE = 242;

// Whether a ring can land anywhere: without this check a board walled to the last cell would
// keep the ring draws going for ever.
bool JeKamDatKolecko(const TMapa& mapa)
{
    for (int x = 1; x <= SIRKA - 2; ++x)
        for (int y = 1; y <= VYSKA - 2; ++y)
            if (Pruchozi[mapa.Data(x, y)]) return true;
    return false;
}

} // namespace

void TMainForm::menuNovaClick()
{
    if (!hriste_) return; // start-up could not create the game's objects
    ZapomenPauzu();
    // A game in progress ends here: its snakes must not move on while the new level's map is read
    // and an error box about it may be open.
    okno_.setTimer(Casovac::GameTimer, false);
    Hrac.reset();
    okno_.setTimer(Casovac::DemoTimer, false);
    okno_.setItemEnabled(Polozka::menuZrusit, true);
    okno_.setItemEnabled(Polozka::menuNacistPrvni, false);
    okno_.setItemEnabled(Polozka::menuEditor, false);
    Udaje->SetZivoty(ZIVOTU_NA_ZACATKU);
    Udaje->SetUroven(0);
    Udaje->SetHadu(HADU_V_PRVNI_UROVNI);
    chybejicichHadu_ = 0;
    Udaje->SetBody(0);
    Udaje->SetMapa(Udaje->PrvniMapa);
    HraSkoncilaPredKoncem();
    hraProbiha_ = true;
    if (Pozorovatel) Pozorovatel->ZacatekHry(nahoda_, Udaje->PrvniMapa);
    Udaje->SetHraje(true);
}

void TMainForm::HraSkoncilaPredKoncem()
{
    if (!hraProbiha_) return;
    hraProbiha_ = false;
    if (Pozorovatel) Pozorovatel->HraZrusena(okno_.now());
}

void TMainForm::StartUrovne()
{
    Udaje->SetMrtvych(0);
    PripravUroven();
    if (!Hrac) {
        // Without the player's snake there is nothing to play: the box has been shown.
        ZrusHru();
        return;
    }
    okno_.setTimer(Casovac::GameTimer, true);
    Klavesnice->SetPovoleno(true);
    okno_.setItemEnabled(Polozka::menuPauza, true);
}

void TMainForm::PripravUroven()
{
    // The path is not cut to 255 bytes: the folder alone may be longer than that.
    const std::string cesta = Udaje->CestaMapy(Udaje->MapaUrovne);
    Mapa->Load(cesta);
    if (Pozorovatel && hraProbiha_) Pozorovatel->MapaNactena(Udaje->MapaUrovne, cesta);

    Hrac.reset();
    int vytvoreno = 0;
    try {
        Hrac = std::make_unique<THrac>(*hriste_, PALETA_HRACE, INTELIGENCE_HRACE);
        THad* posledni = Hrac.get();
        for (; vytvoreno < Udaje->Hadu; ++vytvoreno) {
            const int druh = nahoda_.Random(10);
            const auto inteligence = static_cast<std::uint8_t>(nahoda_.Random(256));
            const auto paleta = static_cast<std::uint8_t>(nahoda_.Random(9) + 1);
            std::unique_ptr<THad> had;
            if (druh <= 5)
                had = std::make_unique<TCPU1>(*hriste_, paleta, inteligence);
            else if (druh <= 7)
                had = std::make_unique<TCPU2>(*hriste_, paleta, inteligence);
            else
                had = std::make_unique<TCPU3>(*hriste_, paleta, inteligence);
            posledni->Dalsi = std::move(had);
            posledni = posledni->Dalsi.get();
            posledni->VyberSmer();
        }
    } catch (const std::exception& e) {
        ErrorMsg(1008, e.what());
        // The level counts only the computer snakes it has: with a missing one it could never be
        // won. Without any there is nothing to win, and the level is given up like one without
        // the player's snake.
        if (vytvoreno == 0) {
            Hrac.reset();
        } else {
            chybejicichHadu_ += Udaje->Hadu - vytvoreno;
            Udaje->SetHadu(vytvoreno);
        }
    }
    // A level without the player's snake is cancelled by the caller; rings would be for nothing.
    if (!Hrac) return;

    if (!JeKamDatKolecko(*Mapa)) {
        ErrorMsg(1008, Tr("TMainForm", "Pro kolečko nezbylo volné políčko"));
        return;
    }
    for (int i = 0; i < KOLECEK_V_UROVNI; ++i) {
        int x = 0;
        int y = 0;
        do {
            x = nahoda_.Random(SIRKA - 2) + 1;
            y = nahoda_.Random(VYSKA - 2) + 1;
        } while (!Pruchozi[Mapa->Data(x, y)]);
        const int d = nahoda_.Random(30);
        const std::uint8_t kolecko = d < 20 ? Bonus200 : d < 29 ? Bonus500 : ExtraZivot;
        Mapa->Nastav(x, y, kolecko);
    }
}

void TMainForm::GameTimerTimer()
{
    if (!hriste_) return;
    if (Udaje->Hraje) {
        if (!Hrac) return;
        if (Pozorovatel && hraProbiha_) Pozorovatel->Tik();
        if (Hrac->Smer == SmerNecinny) {
            // Nothing moves until the player's first arrow key.
            Hrac->OvladejSe();
        } else {
            for (THad* had = Hrac.get(); had != nullptr;) had = had->Krok();
        }
        return;
    }

    // The end of a round is a tick too: a replay must call it as the game did.
    if (Pozorovatel && hraProbiha_) {
        Pozorovatel->Tik();
        Pozorovatel->KonecKola(*Mapa);
    }
    okno_.setTimer(Casovac::GameTimer, false);
    Klavesnice->SetPovoleno(false);
    okno_.setItemEnabled(Polozka::menuPauza, false);
    Hrac.reset();
    // A snake that found no room was missing from this level only: the next start asks for it
    // again, and the next level counts on from the full number.
    const std::int32_t plnyPocet = Udaje->Hadu + chybejicichHadu_;
    chybejicichHadu_ = 0;
    if (Udaje->Mrtvych == Udaje->Hadu && Udaje->Zivoty > 0) {
        okno_.showMessage(Tr("TMainForm", "Připrav se na další úroveň !"));
        Udaje->SetUroven(Udaje->Uroven + 1);
        Udaje->SetHadu(plnyPocet + 1);
        Udaje->SetMapa(Mapa->DalsiMapa);
        Udaje->SetHraje(true);
    } else if (Udaje->Zivoty != 0) {
        okno_.showMessage(Udaje->TextZivotu());
        if (plnyPocet != Udaje->Hadu) Udaje->SetHadu(plnyPocet);
        Udaje->SetHraje(true);
    } else {
        okno_.setItemEnabled(Polozka::menuEditor, true);
        okno_.setItemEnabled(Polozka::menuNacistPrvni, true);
        okno_.setItemEnabled(Polozka::menuZrusit, false);
        okno_.setTimer(Casovac::DemoTimer, true);
        const bool sledovana = Pozorovatel && hraProbiha_;
        hraProbiha_ = false;
        if (sledovana) Pozorovatel->KonecHry(Udaje->Body, Udaje->Uroven, okno_.now());
        // The game is over: nothing is left to pause behind the name box and the table.
        if (TopForm->ZadejJmeno(Udaje->Body))
            okno_.showModal(Dialog::TopForm);
        else
            okno_.showMessage(Tr("TMainForm", "Tak to je konec, přátelé ..."));
    }
}

void TMainForm::menuZrusitClick() { ZrusHru(); }

void TMainForm::ZrusHru()
{
    if (!hriste_) return;
    HraSkoncilaPredKoncem();
    ZapomenPauzu();
    okno_.setItemEnabled(Polozka::menuPauza, false);
    okno_.setTimer(Casovac::GameTimer, false);
    Klavesnice->SetPovoleno(false);
    okno_.setTimer(Casovac::DemoTimer, true);
    Hrac.reset();
    chybejicichHadu_ = 0;
    okno_.setItemEnabled(Polozka::menuEditor, true);
    okno_.setItemEnabled(Polozka::menuZrusit, false);
    okno_.setItemEnabled(Polozka::menuNacistPrvni, true);
}

} // namespace kolvar
