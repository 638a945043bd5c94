#include "replay/TNahravac.h"

#include "base/Nahoda.h"
#include "base/Soubor.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "game/TMainForm.h"
#include "scores/TTopForm.h"
#include "scores/TZaznam.h"
#include "scores/Win1250.h"

#include <algorithm>
#include <exception>

namespace kolvar {

TNahravac::TNahravac(TMainForm& hra) : hra_(hra)
{
    hra_.Pozorovatel = this;
    if (!hra_.TopForm || hra_.AdresarHrace.empty()) return;
    nejlepsi_.emplace(hra_.AdresarHrace);
    hra_.TopForm->PredUlozenimZaznamu = [this](const TZaznam& z) {
        // A game played elsewhere comes before what is left of this board's last one.
        Nahravka* nahravka = cizi_ ? &*cizi_ : doTabulky_ > 0 && posledni_ ? &*posledni_ : nullptr;
        if (!nahravka) return;
        // The name as the table keeps it, for the player whose box it came from; a player whose
        // box comes later (a lower score) has none yet in this row's recording.
        const auto hrac = static_cast<std::size_t>(cizi_ ? ciziHrac_ : hra_.TopForm->HracJmena());
        const auto* znaky = reinterpret_cast<const char*>(z.Jmeno.data() + 1);
        if (hrac < nahravka->Hraci.size())
            nahravka->Hraci[hrac].Jmeno = Win1250NaUtf8(std::string_view(znaky, z.Jmeno[0]));
        nahravka->Datum = z.Datum;
        nejlepsi_->PredUlozenim(z, *nahravka);
    };
    hra_.TopForm->PoUlozeniZaznamu = [this] {
        if (!cizi_ && doTabulky_ > 0) --doTabulky_;
        nejlepsi_->PoUlozeni();
    };
}

TNahravac::~TNahravac()
{
    if (hra_.Pozorovatel == this) hra_.Pozorovatel = nullptr;
    if (hra_.TopForm && nejlepsi_) {
        hra_.TopForm->PredUlozenimZaznamu = nullptr;
        hra_.TopForm->PoUlozeniZaznamu = nullptr;
    }
}

std::optional<Nahravka> TNahravac::CiziHra(std::optional<Nahravka> nahravka, int hrac)
{
    std::optional<Nahravka> predtim = std::move(cizi_);
    cizi_ = std::move(nahravka);
    ciziHrac_ = hrac;
    // The boxes of this board's last game are all behind: none of its rows is to come.
    doTabulky_ = 0;
    return predtim;
}

void TNahravac::ZacatekHry(const Nahoda& nahoda, const std::string& prvniMapa)
{
    hra_nahravka_ = Nahravka{};
    hra_nahravka_.StavNahody = nahoda.Stav();
    hra_nahravka_.PrvniMapa = prvniMapa;
    // One key queue a player of the game.
    const int hracu = hra_.Udaje ? hra_.Udaje->Hracu : hra_.PocetHracu();
    hra_nahravka_.Hraci.resize(
        static_cast<std::size_t>(std::clamp(hracu, 1, Nahravka::NejvicHracu)));
    for (auto& c : cekajici_) c.clear();
    nahrava_ = true;
    doTabulky_ = 0;
}

void TNahravac::MapaNactena(const std::string& jmeno, const std::string& cesta)
{
    if (!nahrava_ || hra_nahravka_.Mapa(jmeno)) return;
    NahranaMapa mapa{jmeno, std::nullopt};
    try {
        // What the map reader takes: the cells and the next map's name, nothing past them.
        Soubor soubor(cesta, Pristup::Cteni);
        const auto delka = std::min<std::uint64_t>(soubor.Velikost(), TMapa::DELKA_SOUBORU);
        mapa.Data = soubor.Precti(static_cast<std::size_t>(delka));
    } catch (const std::exception&) {
        mapa.Data.reset();
    }
    hra_nahravka_.Mapy.push_back(std::move(mapa));
}

void TNahravac::Tik()
{
    if (!nahrava_) return;
    auto& n = hra_nahravka_;
    for (std::size_t h = 0; h < n.Hraci.size(); ++h) {
        n.Udalosti.insert(n.Udalosti.end(), cekajici_[h].begin(), cekajici_[h].end());
        n.Zacatky.push_back(static_cast<std::uint32_t>(n.Udalosti.size()));
        cekajici_[h].clear();
    }
}

void TNahravac::Klavesa(int hrac, std::uint16_t klavesa)
{
    if (!nahrava_ || hrac < 0 || static_cast<std::size_t>(hrac) >= hra_nahravka_.Hraci.size())
        return;
    cekajici_[static_cast<std::size_t>(hrac)].push_back(std::uint32_t{klavesa} + 1);
}

void TNahravac::FrontaVyprazdnena(int hrac)
{
    if (!nahrava_ || hrac < 0 || static_cast<std::size_t>(hrac) >= hra_nahravka_.Hraci.size())
        return;
    cekajici_[static_cast<std::size_t>(hrac)].push_back(Nahravka::Vyprazdneni);
}

void TNahravac::KonecKola(const TMapa& mapa)
{
    if (!nahrava_ || hra_nahravka_.Tiku() == 0) return;
    hra_nahravka_.Kola.push_back({static_cast<std::uint32_t>(hra_nahravka_.Tiku() - 1),
                                  OtiskDesky(mapa.Pole.data(), mapa.Pole.size())});
}

void TNahravac::KonecHry(std::span<const std::int32_t> body, std::int32_t uroven, double datum)
{
    if (!nahrava_) return;
    for (std::size_t h = 0; h < hra_nahravka_.Hraci.size() && h < body.size(); ++h)
        hra_nahravka_.Hraci[h].Body = body[h];
    hra_nahravka_.Uroven = uroven;
    hra_nahravka_.Datum = datum;
    hra_nahravka_.Dohrana = true;
    Dokonci();
    doTabulky_ = posledni_->Hraci.size();
}

void TNahravac::HraZrusena(double datum)
{
    if (!nahrava_) return;
    hra_nahravka_.Datum = datum;
    if (hra_.Udaje) {
        for (std::size_t h = 0; h < hra_nahravka_.Hraci.size(); ++h)
            hra_nahravka_.Hraci[h].Body = hra_.Udaje->BodyHrace(static_cast<int>(h));
        hra_nahravka_.Uroven = hra_.Udaje->Uroven;
    }
    hra_nahravka_.Dohrana = false;
    Dokonci();
}

std::optional<Nahravka> TNahravac::Probihajici(double datum) const
{
    if (!nahrava_) return std::nullopt;
    Nahravka n = hra_nahravka_;
    // Keys taken since the last tick belong to a tick that has not come: a replay never sees them.
    n.Datum = datum;
    n.Dohrana = false;
    if (hra_.Udaje) {
        for (std::size_t h = 0; h < n.Hraci.size(); ++h)
            n.Hraci[h].Body = hra_.Udaje->BodyHrace(static_cast<int>(h));
        n.Uroven = hra_.Udaje->Uroven;
    }
    // Names as a finished game gets them: the last one entered only in a game of one.
    if (hra_.TopForm && n.Hraci.size() == 1) n.Hraci.front().Jmeno = hra_.TopForm->Jmeno;
    return n;
}

void TNahravac::Dokonci()
{
    nahrava_ = false;
    // The game of one is its player's under the name last entered; in a game of several that
    // name may be anyone's, so each player's name is only the one typed in his own box.
    if (hra_.TopForm && hra_nahravka_.Hraci.size() == 1)
        hra_nahravka_.Hraci.front().Jmeno = hra_.TopForm->Jmeno;
    posledni_ = std::move(hra_nahravka_);
    hra_nahravka_ = Nahravka{};
}

} // namespace kolvar
