// Plays a recorded game again, tick by tick, in a TMainForm of its own: its own random source
// restored from the recording, the recorded maps served from memory (anonymous files, which
// nothing can leave behind). At the end it says whether the replay ended as the recorded game did.
#pragma once

#include "base/MtNahoda.h"
#include "base/TichyPrehravac.h"
#include "game/PozorovatelHry.h"
#include "game/TMainForm.h"
#include "replay/Nahravka.h"

#include <optional>
#include <string>
#include <vector>

namespace kolvar {

class Okno;
class TKlavesnice;

struct VysledekPrehrani {
    bool Shoda = false;    // the same rounds, boards, ending and points as recorded
    std::string Text;      // for the player: the same ending, or where and how it differed
    std::int32_t Body = 0; // player 1's
    std::vector<std::int32_t> BodyHracu; // every player's, player 1's first
    std::int32_t Uroven = 0;
    std::size_t Tiku = 0; // ticks played
};

class TPrehravac : public PozorovatelHry {
public:
    // okno: where the replay is drawn (a window that shows nothing for a check); jmeno: the
    // recording's name for the player. Throws ChybaNahravky, naming it, when the recording cannot
    // be replayed (no random state, a recorded map that does not read as a map), ChybaSouboru
    // when the maps cannot be laid out.
    TPrehravac(Okno& okno, Nahravka nahravka, const std::string& jmeno);
    ~TPrehravac() override;
    TPrehravac(const TPrehravac&) = delete;
    TPrehravac& operator=(const TPrehravac&) = delete;

    // Starts the recorded game: its first level is laid out, as F2 lays it out.
    void Zacni();
    // Plays the next recorded tick with the keys its queues took before it; false when none is
    // left, or when the replayed game has ended before the recording did.
    bool Krok();
    std::size_t Tik() const { return tik_; }
    // Whether the replayed round still waits for its first key and the next recorded tick brings
    // none: such a tick changes nothing on the board.
    bool CekaNaKlavesu();
    VysledekPrehrani Vysledek() const;

    const Nahravka& Zaznam() const { return nahravka_; }
    TMainForm& Hra() { return hra_; }

private:
    void ZacatekHry(const Nahoda&, const std::string&) override {}
    void MapaNactena(const std::string&, const std::string&) override {}
    void Tik() override { ++odehranoTiku_; }
    void Klavesa(int, std::uint16_t) override {}
    void FrontaVyprazdnena(int) override {}
    void KonecKola(const TMapa& mapa) override;
    void KonecHry(std::span<const std::int32_t> body, std::int32_t uroven, double datum) override;
    void HraZrusena(double) override { skoncila_ = true; }

    Nahravka nahravka_;
    // The recorded maps' anonymous files, read by their paths in /proc.
    std::vector<int> mapy_;
    MtNahoda nahoda_;
    TichyPrehravac hudba_;
    TichyPrehravac zvuk_;
    TMainForm hra_;
    std::size_t tik_ = 0;
    std::size_t odehranoTiku_ = 0;
    std::size_t kol_ = 0;
    // The first round whose tick or board differed from the recording.
    std::optional<std::size_t> odchylka_;
    bool dohrano_ = false;
    // The replayed game is over or was cancelled: a tick more would be one the game never had.
    bool skoncila_ = false;
    std::vector<std::int32_t> body_;
    std::int32_t uroven_ = 0;
};

// Replays the recording without showing it, to its end.
VysledekPrehrani PrehrajBezOkna(const Nahravka& nahravka, const std::string& jmeno);

} // namespace kolvar
