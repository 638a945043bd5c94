// The flow of a game: a new game, the start and preparation of a level, the game tick with the
// end of a level, and cancelling.
#include "base/Preklad.h"
#include "game/TMainForm.h"

#include "base/Nahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/Poradi.h"
#include "game/PozorovatelHry.h"
#include "scores/TTopForm.h"
#include "snakes/Hriste.h"
#include "snakes/TCPU1.h"
#include "snakes/TCPU2.h"
#include "snakes/TCPU3.h"
#include "snakes/THrac.h"
#include "snakes/TKlavesnice.h"

#include <algorithm>
#include <exception>
#include <span>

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

void TMainForm::SetPocetHracu(int pocet) { pocetHracu_ = std::clamp(pocet, 1, MAX_HRACU); }

void TMainForm::menuNovaClick()
{
    if (!hriste_) return; // start-up could not create the game's objects
    ZapomenPauzu();
    // A game in progress ends here: its snakes must not move on while the new level's map is read
    // and an error box about it may be open.
    okno_.setTimer(Casovac::GameTimer, false);
    ZrusHady();
    okno_.setTimer(Casovac::DemoTimer, false);
    okno_.setItemEnabled(Polozka::menuZrusit, true);
    okno_.setItemEnabled(Polozka::menuNacistPrvni, false);
    okno_.setItemEnabled(Polozka::menuEditor, false);
    // Nobody stands on a start piece without a way to steer: the game is for those who have one.
    int hracu = pocetHracu_;
    if (HracuSRizenim) hracu = std::clamp(HracuSRizenim(hracu), 1, hracu);
    Udaje->SetHracu(hracu, ZIVOTU_NA_ZACATKU);
    Udaje->SetZivoty(ZIVOTU_NA_ZACATKU);
    Udaje->SetUroven(0);
    Udaje->SetHadu(HADU_V_PRVNI_UROVNI);
    chybejicichHadu_ = 0;
    Udaje->SetBody(0);
    Udaje->SetMapa(Udaje->PrvniMapa);
    HraSkoncilaPredKoncem();
    hraProbiha_ = true;
    if (Pozorovatel) Pozorovatel->ZacatekHry(nahoda_, Udaje->PrvniMapa);
    poznamkaHracu_ = hracu < pocetHracu_;
    okno_.setStatusNote(poznamkaHracu_
                            ? Arg(Tr("TMainForm", "HRAJÍ JEN %1"), {std::to_string(hracu)})
                            : std::string());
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
    PovolKlavesnice(true);
    okno_.setItemEnabled(Polozka::menuPauza, true);
}

void TMainForm::PripravUroven()
{
    // The path is not cut to 255 bytes: the folder alone may be longer than that.
    const std::string cesta = Udaje->CestaMapy(Udaje->MapaUrovne);
    Mapa->Load(cesta);
    if (Pozorovatel && hraProbiha_) Pozorovatel->MapaNactena(Udaje->MapaUrovne, cesta);

    ZrusHady();
    int vytvoreno = 0;
    bool hraciNaMiste = false;
    try {
        // The players' snakes first, in their order: a player without a life left is out for the
        // rest of a game of several. The game of one always has its player's snake.
        THad* posledni = nullptr;
        Udaje->HracuVUrovni = 0;
        for (int h = 0; h < Udaje->Hracu; ++h) {
            Udaje->BodujeVUrovni[h] = false;
            if (Udaje->Hracu > 1 && Udaje->ZivotyHrace(h) <= 0) continue;
            auto had = h == 0 ? std::make_unique<THrac>(*hriste_, PALETA_HRACE, INTELIGENCE_HRACE)
                              : std::make_unique<THrac>(*hriste_, h, INTELIGENCE_HRACE,
                                                        *KlavesniceHrace(h));
            hriste_->Hraci[h] = had.get();
            if (posledni)
                posledni->Dalsi = std::move(had);
            else
                Hrac = std::move(had);
            posledni = hriste_->Hraci[h];
            Udaje->BodujeVUrovni[h] = true;
            ++Udaje->HracuVUrovni;
        }
        hraciNaMiste = true;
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
        if (!hraciNaMiste || vytvoreno == 0) {
            ZrusHady();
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
        // Nothing moves until the first arrow key of any player; until then each player's
        // snake takes one key a tick.
        bool rozjeto = false;
        for (const THad* had : hriste_->Hraci)
            if (had != nullptr && (had->Smer < 4 || had->Narazil)) rozjeto = true;
        if (rozjeto) {
            if (poznamkaHracu_) {
                poznamkaHracu_ = false;
                if (!Pauza) okno_.setStatusNote("");
            }
            KrokUrovne();
        } else {
            for (THad* had : hriste_->Hraci)
                if (had != nullptr) had->OvladejSe();
        }
        return;
    }

    // The end of a round is a tick too: a replay must call it as the game did.
    if (Pozorovatel && hraProbiha_) {
        Pozorovatel->Tik();
        Pozorovatel->KonecKola(*Mapa);
    }
    okno_.setTimer(Casovac::GameTimer, false);
    PovolKlavesnice(false);
    okno_.setItemEnabled(Polozka::menuPauza, false);
    ZrusHady();
    // A snake that found no room was missing from this level only: the next start asks for it
    // again, and the next level counts on from the full number.
    const std::int32_t plnyPocet = Udaje->Hadu + chybejicichHadu_;
    chybejicichHadu_ = 0;
    // A level is won when its last computer snake vanished in a tick that began with a player in
    // it; the players who were out come back if they have a life left.
    const bool jeden = Udaje->Hracu == 1;
    if (Udaje->Mrtvych == Udaje->Hadu && Udaje->NekdoMaZivot()) {
        okno_.showMessage(Tr("TMainForm", "Připrav se na další úroveň !"));
        Udaje->SetUroven(Udaje->Uroven + 1);
        Udaje->SetHadu(plnyPocet + 1);
        Udaje->SetMapa(Mapa->DalsiMapa);
        Udaje->SetHraje(true);
    } else if (jeden ? Udaje->Zivoty != 0 : Udaje->NekdoMaZivot()) {
        okno_.showMessage(jeden ? Udaje->TextZivotu() : Udaje->TextZivotuHracu());
        if (plnyPocet != Udaje->Hadu) Udaje->SetHadu(plnyPocet);
        Udaje->SetHraje(true);
    } else {
        okno_.setItemEnabled(Polozka::menuEditor, true);
        okno_.setItemEnabled(Polozka::menuNacistPrvni, true);
        okno_.setItemEnabled(Polozka::menuZrusit, false);
        // The game of one goes on as it always has; a game of several keeps its final board still
        // until its last box has closed.
        if (jeden) okno_.setTimer(Casovac::DemoTimer, true);
        const bool sledovana = Pozorovatel && hraProbiha_;
        hraProbiha_ = false;
        if (sledovana) {
            std::array<std::int32_t, MAX_HRACU> body{};
            const int hracu = std::clamp(Udaje->Hracu, 1, MAX_HRACU);
            for (int h = 0; h < hracu; ++h) body[h] = Udaje->BodyHrace(h);
            Pozorovatel->KonecHry(std::span(body).first(static_cast<std::size_t>(hracu)),
                                  Udaje->Uroven, okno_.now());
        }
        if (TabulkaPoKonci) KonecHry();
        if (!jeden) okno_.setTimer(Casovac::DemoTimer, true);
    }
}

void TMainForm::HracOdesel(int hrac)
{
    if (!Udaje || Udaje->Hracu < 2 || hrac < 0 || hrac >= Udaje->Hracu) return;
    THad* had = hriste_ ? hriste_->Hraci[static_cast<std::size_t>(hrac)] : nullptr;
    if (had != nullptr && !had->Narazil && Udaje->Hraje) {
        had->Narazil = true;
        had->Smer = SmerNecinny;
        Udaje->HracNarazil(hrac);
    }
    Udaje->SetZivotyHrace(hrac, 0);
}

void TMainForm::KrokUrovne()
{
    // The points of the tick go to each player in the level as it began.
    for (int h = 0; h < MAX_HRACU; ++h)
        Udaje->BodujeVUrovni[h] = hriste_->Hraci[h] != nullptr && !hriste_->Hraci[h]->Narazil;
    for (THad* had = Hrac.get(); had != nullptr;) {
        if (had->JeHrac() && had->Smer == SmerNecinny && !had->Narazil) {
            // A player who has not set off yet stands until an arrow of his own.
            had->OvladejSe();
            had = had->Dalsi.get();
        } else {
            had = had->Krok();
        }
    }
}

void TMainForm::KonecHry()
{
    // The game is over: nothing is left to pause behind the name boxes and the table.
    bool zapsano = false;
    if (Udaje->Hracu == 1) {
        zapsano = TopForm->ZadejJmeno(Udaje->Body);
    } else {
        // Who won first. Then the names, highest score first, so that a score that no longer fits
        // after a better one is not asked for; equal scores in the players' order. Each box
        // offers the name last entered for that player.
        std::array<std::int32_t, MAX_HRACU> body{};
        const int hracu = std::min(Udaje->Hracu, MAX_HRACU);
        for (int h = 0; h < hracu; ++h) body[h] = Udaje->BodyHrace(h);
        const auto poradi = Poradi(std::span(body).first(static_cast<std::size_t>(hracu)));
        okno_.showStandings(NadpisPoradi(poradi), poradi);
        for (const RadekPoradi& r : poradi)
            zapsano =
                TopForm->ZadejJmeno(r.Body, r.Hrac + 1, TopForm->JmenoHrace(r.Hrac)) || zapsano;
        // The standings have said that it is over.
        if (!zapsano) return;
    }
    if (zapsano)
        okno_.showModal(Dialog::TopForm);
    else
        okno_.showMessage(Tr("TMainForm", "Tak to je konec, přátelé ..."));
}

void TMainForm::ZrusHady()
{
    Hrac.reset();
    if (hriste_) hriste_->Hraci.fill(nullptr);
}

void TMainForm::menuZrusitClick() { ZrusHru(); }

void TMainForm::ZrusHru()
{
    if (!hriste_) return;
    HraSkoncilaPredKoncem();
    ZapomenPauzu();
    okno_.setItemEnabled(Polozka::menuPauza, false);
    okno_.setTimer(Casovac::GameTimer, false);
    PovolKlavesnice(false);
    okno_.setTimer(Casovac::DemoTimer, true);
    ZrusHady();
    chybejicichHadu_ = 0;
    if (poznamkaHracu_) {
        poznamkaHracu_ = false;
        okno_.setStatusNote("");
    }
    okno_.setItemEnabled(Polozka::menuEditor, true);
    okno_.setItemEnabled(Polozka::menuZrusit, false);
    okno_.setItemEnabled(Polozka::menuNacistPrvni, true);
}

} // namespace kolvar
