// Records every game of a TMainForm as it is played; a game whose result enters the best players
// keeps its recording beside the table.
#pragma once

#include "game/PozorovatelHry.h"
#include "replay/Nahravka.h"
#include "replay/NahravkyNejlepsich.h"

#include <array>
#include <optional>
#include <vector>

namespace kolvar {

class TMainForm;

class TNahravac : public PozorovatelHry {
public:
    // Starts watching hra, whose objects FormCreate has made; stops when destroyed.
    explicit TNahravac(TMainForm& hra);
    ~TNahravac() override;
    TNahravac(const TNahravac&) = delete;
    TNahravac& operator=(const TNahravac&) = delete;

    // The last game that ended, played out or cancelled; none before the first.
    const std::optional<Nahravka>& Posledni() const { return posledni_; }
    // The game under way as recorded so far, as if it were cancelled now; none between games.
    std::optional<Nahravka> Probihajici(double datum) const;
    // A game is being recorded: from its start to its end or cancelling.
    bool Nahrava() const { return nahrava_; }
    // A game not played on this board (a network game) whose player hrac's score the table is
    // offered next: the row he enters gets this recording, under the name he types. None forgets
    // it; the recording as it was kept, the name included, is returned.
    std::optional<Nahravka> CiziHra(std::optional<Nahravka> nahravka, int hrac = 0);

    void ZacatekHry(const Nahoda& nahoda, const std::string& prvniMapa) override;
    void MapaNactena(const std::string& jmeno, const std::string& cesta) override;
    void Tik() override;
    void Klavesa(int hrac, std::uint16_t klavesa) override;
    void FrontaVyprazdnena(int hrac) override;
    void KonecKola(const TMapa& mapa) override;
    void KonecHry(std::span<const std::int32_t> body, std::int32_t uroven, double datum) override;
    void HraZrusena(double datum) override;

private:
    void Dokonci();

    TMainForm& hra_;
    Nahravka hra_nahravka_;
    bool nahrava_ = false;
    std::array<std::vector<std::uint32_t>, Nahravka::NejvicHracu> cekajici_;
    std::optional<Nahravka> posledni_;
    // How many of posledni_'s players may still enter the table: it is the game whose results
    // the table is being offered, one entry a player.
    std::size_t doTabulky_ = 0;
    std::optional<NahravkyNejlepsich> nejlepsi_;
    std::optional<Nahravka> cizi_;
    int ciziHrac_ = 0;
};

} // namespace kolvar
