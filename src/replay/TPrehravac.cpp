/*
 * Replays a recording in a TMainForm of its own. The constructor restores the recorded random
 * state and writes each recorded map that has data into an anonymous memory file. Zacni starts the
 * game with those files as its maps and makes this object the game's observer. Each Krok feeds one
 * tick's recorded key events into the players' queues and runs one game tick. As observer it
 * counts played ticks, checks each round's end against the recorded tick and OtiskDesky value, and
 * keeps the final points, which Vysledek compares with the recording. The order is: constructor,
 * Zacni, Krok until it returns false, then Vysledek.
 */
#include "replay/TPrehravac.h"

#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/TUdaje.h"
#include "base/TicheOkno.h"
#include "board/TMapa.h"
#include "replay/NahravkaSoubor.h"
#include "snakes/THad.h"
#include "snakes/TKlavesnice.h"

#include <cerrno>

#include <sys/mman.h>
#include <unistd.h>

namespace kolvar {

namespace {

// The folder the replayed game takes for its data: no map, music or table can be found in it,
// and nobody can put one there.
constexpr const char* BezSlozky = "/proc/self/fd/";

} // namespace

TPrehravac::TPrehravac(Okno& okno, Nahravka nahravka, const std::string& jmeno)
    : nahravka_(std::move(nahravka)), hra_(okno, nahoda_, hudba_, zvuk_)
{
    // Either failure throws the same message; every later step needs at least one player, and
    // Vysledek reads BodyHracu.front().
    if (!nahoda_.ObnovStav(nahravka_.StavNahody) || nahravka_.Hraci.empty())
        throw ChybaNahravky(Arg(Tr("Nahravka", "Záznam hry %1 nelze přehrát: chybí v něm "
                                               "počáteční stav náhody."),
                                {jmeno}));
    // A map the recorded game could not have played is damage, told before anything is shown.
    for (const auto& mapa : nahravka_.Mapy)
        if (mapa.Data && mapa.Data->size() != static_cast<std::size_t>(TMapa::DELKA_SOUBORU))
            throw ChybaNahravky(
                Arg(Tr("Nahravka", "Záznam hry %1 nelze přehrát: mapa %2 v něm není celá."),
                    {jmeno, mapa.Jmeno}));
    // A constructor that throws runs no destructor, so the descriptors opened so far are closed
    // here before the exception goes on.
    try {
        for (const auto& mapa : nahravka_.Mapy) {
            if (!mapa.Data) continue;
            // mapy_ keeps one descriptor per map with data, in the recording's order; Zacni pairs
            // them with the maps again by that order.
            const int fd = ::memfd_create("kolvar-mapa", MFD_CLOEXEC);
            if (fd < 0) throw ChybaSouboru(TextChyby(errno, mapa.Jmeno));
            mapy_.push_back(fd);
            std::size_t zapsano = 0;
            while (zapsano < mapa.Data->size()) {
                const ssize_t r =
                    ::write(fd, mapa.Data->data() + zapsano, mapa.Data->size() - zapsano);
                // An interrupted write is retried. A write of zero bytes counts as a full disk
                // (ENOSPC), so the loop cannot spin forever.
                if (r < 0 && errno == EINTR) continue;
                if (r <= 0) throw ChybaSouboru(TextChyby(r < 0 ? errno : ENOSPC, mapa.Jmeno));
                zapsano += static_cast<std::size_t>(r);
            }
        }
    } catch (...) {
        for (const int fd : mapy_) ::close(fd);
        throw;
    }
}

TPrehravac::~TPrehravac()
{
    // Clearing the observer first keeps FormClose from calling this object's overrides while it is
    // being destroyed; the map files are closed only after the game.
    hra_.Pozorovatel = nullptr;
    hra_.FormClose();
    for (const int fd : mapy_) ::close(fd);
}

void TPrehravac::Zacni()
{
    // No player's folder: the replay keeps no table and asks for no name.
    hra_.FormCreate(BezSlozky, "");
    // Without Udaje no game is set up; Krok then returns false at once.
    if (!hra_.Udaje) return;
    std::vector<TUdaje::MapaVPameti> mapy;
    std::size_t i = 0;
    for (const auto& mapa : nahravka_.Mapy)
        if (mapa.Data) mapy.push_back({mapa.Jmeno, BezSlozky + std::to_string(mapy_[i++])});
    hra_.Udaje->SetMapyVPameti(std::move(mapy));
    hra_.Udaje->SetPrvniMapa(nahravka_.PrvniMapa);
    // Set before menuNovaClick so that the new game's ticks, round ends and ending reach this
    // object.
    hra_.Pozorovatel = this;
    hra_.SetPocetHracu(static_cast<int>(nahravka_.Hraci.size()));
    hra_.menuNovaClick();
}

bool TPrehravac::Krok()
{
    const std::size_t hracu = nahravka_.Hraci.size();
    if (tik_ >= nahravka_.Tiku() || skoncila_ || !hra_.Udaje) return false;
    for (std::size_t h = 0; h < hracu; ++h) {
        TKlavesnice* fronta = hra_.KlavesniceHrace(static_cast<int>(h));
        // Player h's events for tik_ lie in Udalosti between Zacatky[i] and Zacatky[i+1]. Example:
        // 2 players, tick 3, player 1 gives i = 7.
        const std::size_t i = tik_ * hracu + h;
        for (std::uint32_t u = nahravka_.Zacatky[i]; u < nahravka_.Zacatky[i + 1]; ++u) {
            // A player without a queue still has his events passed over, so the other players'
            // slots stay aligned.
            if (!fronta) continue;
            const std::uint32_t udalost = nahravka_.Udalosti[u];
            // Vyprazdneni empties the queue. Any other event is the key plus 1, as TNahravac
            // stored it.
            if (udalost == Nahravka::Vyprazdneni)
                fronta->Pocet = 0;
            else
                fronta->AddKey(static_cast<std::uint16_t>(udalost - 1));
        }
    }
    ++tik_;
    hra_.GameTimerTimer();
    return true;
}

bool TPrehravac::CekaNaKlavesu()
{
    const std::size_t hracu = nahravka_.Hraci.size();
    if (tik_ >= nahravka_.Tiku() || skoncila_ || !hra_.Udaje || !hra_.Udaje->Hraje || !hra_.Hrac)
        return false;
    bool hrac = false;
    // Every player snake must be idle and not crashed. One that moves or has crashed can change
    // the board on the next tick.
    for (const THad* had = hra_.Hrac.get(); had != nullptr; had = had->Dalsi.get()) {
        if (!had->JeHrac()) continue;
        hrac = true;
        if (had->Smer != SmerNecinny || had->Narazil) return false;
    }
    // With no player snake at all, no tick is reported as waiting.
    if (!hrac) return false;
    for (std::size_t h = 0; h < hracu; ++h) {
        const TKlavesnice* fronta = hra_.KlavesniceHrace(static_cast<int>(h));
        // Keys already queued, or recorded for this tick, would start a move.
        if (fronta && fronta->Pocet != 0) return false;
        const std::size_t i = tik_ * hracu + h;
        if (nahravka_.Zacatky[i] != nahravka_.Zacatky[i + 1]) return false;
    }
    return true;
}

void TPrehravac::KonecKola(const TMapa& mapa)
{
    // kol_ counts every round end, even after a difference, so Vysledek can tell whether the
    // number of rounds matched.
    const std::size_t kolo = kol_++;
    if (odchylka_) return;
    // Kola[k].Tik is a zero-based tick and odehranoTiku_ a count, so a round recorded at tick 41
    // matches after 42 ticks played. The round must also exist in the recording, and the board
    // values must agree.
    const bool shoda =
        kolo < nahravka_.Kola.size() && nahravka_.Kola[kolo].Tik + 1 == odehranoTiku_ &&
        nahravka_.Kola[kolo].OtiskDesky == OtiskDesky(mapa.Pole.data(), mapa.Pole.size());
    // Only the first differing round is kept.
    if (!shoda) odchylka_ = kolo;
}

void TPrehravac::KonecHry(std::span<const std::int32_t> body, std::int32_t uroven, double)
{
    // dohrano_ tells Vysledek to use these points instead of reading the live game.
    dohrano_ = true;
    skoncila_ = true;
    body_.assign(body.begin(), body.end());
    uroven_ = uroven;
}

namespace {

// Players' points as a scoreboard, player 1's first: "1200 : 340".
std::string Skore(const std::vector<std::int32_t>& body)
{
    std::string text;
    for (const std::int32_t b : body) text += (text.empty() ? "" : " : ") + std::to_string(b);
    return text;
}

} // namespace

VysledekPrehrani TPrehravac::Vysledek() const
{
    VysledekPrehrani v;
    v.Tiku = tik_;
    std::vector<std::int32_t> nahrano;
    for (const auto& hrac : nahravka_.Hraci) nahrano.push_back(hrac.Body);
    // A played-out game gives its final points. A cancelled or unfinished one reads them from the
    // live game, as TNahravac does for a cancelled game.
    if (dohrano_ || !hra_.Udaje) {
        v.BodyHracu = body_;
        v.Uroven = uroven_;
    } else {
        for (std::size_t h = 0; h < nahrano.size(); ++h)
            v.BodyHracu.push_back(hra_.Udaje->BodyHrace(static_cast<int>(h)));
        v.Uroven = hra_.Udaje->Uroven;
    }
    // Cut, or padded with zeros, to the recorded player count so that the comparison and front()
    // work.
    v.BodyHracu.resize(nahrano.size());
    v.Body = v.BodyHracu.front();
    const bool kola = !odchylka_ && kol_ == nahravka_.Kola.size();
    v.Shoda = kola && dohrano_ == nahravka_.Dohrana && v.BodyHracu == nahrano &&
              v.Uroven == nahravka_.Uroven && tik_ == nahravka_.Tiku();
    if (nahrano.size() > 1) {
        const std::string zaznam = Skore(nahrano);
        const std::string prehrani = Skore(v.BodyHracu);
        if (v.Shoda) {
            v.Text = Arg(Tr("Prehravani", "Přehrání skončilo stejně jako nahraná hra "
                                          "(body hráčů: %1)."),
                         {prehrani});
        } else if (!kola) {
            // With no differing board but a different round count, the first missing round is
            // named: 3 recorded rounds and 2 replayed gives min(2, 3) + 1 = round 3.
            const std::size_t kolo = odchylka_.value_or(std::min(kol_, nahravka_.Kola.size()));
            v.Text = Arg(Tr("Prehravani", "Přehrání se rozešlo s nahranou hrou v %1. kole "
                                          "(body hráčů v záznamu: %2, v přehrání: %3)."),
                         {std::to_string(kolo + 1), zaznam, prehrani});
        } else {
            v.Text = Arg(Tr("Prehravani", "Přehrání skončilo jinak než nahraná hra "
                                          "(body hráčů v záznamu: %1, v přehrání: %2)."),
                         {zaznam, prehrani});
        }
        return v;
    }
    if (v.Shoda) {
        v.Text = Arg(Tr("Prehravani", "Přehrání skončilo stejně jako nahraná hra (body: %1)."),
                     {std::to_string(v.Body)});
    } else if (!kola) {
        const std::size_t kolo = odchylka_.value_or(std::min(kol_, nahravka_.Kola.size()));
        v.Text = Arg(
            Tr("Prehravani", "Přehrání se rozešlo s nahranou hrou v %1. kole "
                             "(body v záznamu: %2, v přehrání: %3)."),
            {std::to_string(kolo + 1), std::to_string(nahrano.front()), std::to_string(v.Body)});
    } else {
        v.Text = Arg(Tr("Prehravani", "Přehrání skončilo jinak než nahraná hra "
                                      "(body v záznamu: %1, v přehrání: %2)."),
                     {std::to_string(nahrano.front()), std::to_string(v.Body)});
    }
    return v;
}

VysledekPrehrani PrehrajBezOkna(const Nahravka& nahravka, const std::string& jmeno)
{
    TicheOkno okno;
    TPrehravac prehravac(okno, nahravka, jmeno);
    prehravac.Zacni();
    // Krok does all the work and stops at the recording's end or the game's end.
    while (prehravac.Krok()) {
    }
    return prehravac.Vysledek();
}

} // namespace kolvar
