/*
 * Runs a network game between one host and its guests on top of EnetSpojeni, from the lobby to the
 * end. Obsluz turns connection events into lobby changes and game events, and Tik advances the
 * Relace and sends keys out. The host maps connection numbers to player numbers in spojHrace_,
 * admits or refuses each guest's Ahoj, relays pauses and departures to every guest, and in Zacni
 * reads the map chain, renumbers the players and sends each guest a Start. Host and guest both go
 * through SpustZeStartu, which writes the maps into a fresh scratch folder and builds the Relace;
 * the destructor removes those files.
 */
#include "net/EnetHra.h"

#include "base/Soubor.h"
#include "base/TicheOkno.h"
#include "board/TMapa.h"
#include "scores/CisteJmeno.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace kolvar::net {

namespace {

// A name as the lobby shows it: cleaned, and cut to its cap on a character's boundary.
std::string JmenoProSit(const std::string& jmeno)
{
    // A name already within NejvicJmeno bytes after cleaning is kept whole.
    std::string j = CisteJmeno(jmeno);
    if (j.size() <= NejvicJmeno) return j;
    // Steps back over UTF-8 continuation bytes (top bits 10) so the cut lands before a lead byte.
    // For example, if the byte at NejvicJmeno is the second byte of a two-byte character, n drops
    // by one and the whole character goes.
    std::size_t n = NejvicJmeno;
    while (n > 0 && (static_cast<unsigned char>(j[n]) & 0xc0) == 0x80) --n;
    return j.substr(0, n);
}

// The bytes of a map file named jmeno in the first folder that has it as a regular file.
std::optional<std::vector<std::uint8_t>> PrectiMapu(const std::string& jmeno,
                                                    const std::vector<std::string>& slozky)
{
    for (const auto& s : slozky) {
        struct stat st {};
        const std::string cesta = s + jmeno;
        // Folders without a regular file of that name are skipped.
        if (::stat(cesta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        try {
            auto data = PrectiCelySoubor(cesta, DelkaMapy);
            // Only a file of exactly DelkaMapy bytes counts as a map.
            if (data.size() == DelkaMapy) return data;
        } catch (const std::exception&) {
        }
        // The first folder holding the file decides: a short or unreadable file there gives
        // nullopt and later folders are not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// The host is player 0 and its lobby starts with itself alone. Null with chyba filled when the
// connection cannot be made.
std::unique_ptr<EnetHra> EnetHra::Zaloz(std::uint16_t port, Nastaveni nastaveni, Okno& okno,
                                        MediaPlayer& zvuk, std::string& chyba)
{
    std::unique_ptr<EnetHra> h(new EnetHra);
    h->spojeni_ = EnetSpojeni::Zaloz(port, chyba);
    if (!h->spojeni_) return nullptr;
    h->host_ = true;
    h->nastaveni_ = std::move(nastaveni);
    h->okno_ = &okno;
    h->zvuk_ = &zvuk;
    h->salonek_.Ty = 0;
    h->salonek_.Hraci = {{0, JmenoProSit(h->nastaveni_.Jmeno)}};
    return h;
}

// A guest's lobby stays as default-constructed until the host's first Salonek arrives.
std::unique_ptr<EnetHra> EnetHra::Pripoj(const std::string& host, std::uint16_t port,
                                         Nastaveni nastaveni, Okno& okno, MediaPlayer& zvuk,
                                         std::string& chyba)
{
    std::unique_ptr<EnetHra> h(new EnetHra);
    h->spojeni_ = EnetSpojeni::Pripoj(host, port, chyba);
    if (!h->spojeni_) return nullptr;
    h->nastaveni_ = std::move(nastaveni);
    h->okno_ = &okno;
    h->zvuk_ = &zvuk;
    return h;
}

EnetHra::~EnetHra()
{
    // The Relace goes first, then the goodbye, then the scratch files, so nothing still uses the
    // maps when they are unlinked. Each file in mapy_ is removed so that rmdir can take the
    // folder.
    relace_.reset();
    if (spojeni_) spojeni_->Zavri();
    if (!slozkaMap_.empty()) {
        for (const auto& m : mapy_) ::unlink((slozkaMap_ + m).c_str());
        ::rmdir(slozkaMap_.c_str());
    }
}

int EnetHra::HracSpoje(int spoj) const
{
    // A guest has one connection, 0, and it is the host, player 0.
    if (!host_) return spoj == 0 ? 0 : -1;
    // Slot 0 belongs to the host, which has no connection of its own, so the search starts at 1.
    for (int h = 1; h < NejvicHracu; ++h)
        if (spojHrace_[static_cast<std::size_t>(h)] == spoj) return h;
    return -1;
}

int EnetHra::SpojHrace(int hrac) const
{
    if (!host_) return hrac == 0 ? 0 : -1;
    return hrac > 0 && hrac < NejvicHracu ? spojHrace_[static_cast<std::size_t>(hrac)] : -1;
}

void EnetHra::PosliSalonek()
{
    // Each guest gets its own copy with Ty set to its number. The host, player 0, is skipped.
    for (const auto& c : salonek_.Hraci) {
        if (c.Hrac == 0) continue;
        Salonek s = salonek_;
        s.Ty = c.Hrac;
        spojeni_->Posli(SpojHrace(c.Hrac), s);
    }
}

void EnetHra::PosliVsem(const Zprava& z)
{
    for (int h = 1; h < NejvicHracu; ++h)
        if (SpojHrace(h) >= 0) spojeni_->Posli(SpojHrace(h), z);
}

std::string EnetHra::JmenoHrace(int hrac) const
{
    // The name is cleaned again on the way out.
    for (const auto& c : salonek_.Hraci)
        if (c.Hrac == hrac) return JmenoProSit(c.Jmeno);
    return {};
}

std::uint32_t EnetHra::Rtt(int hrac) const
{
    const int spoj = SpojHrace(hrac);
    return spoj >= 0 ? spojeni_->Rtt(spoj) : 0;
}

bool EnetHra::Zacni(const std::string& prvniMapa, const std::vector<std::string>& slozkyMap,
                    const std::vector<std::uint32_t>& stavNahody, std::string& chyba)
{
    if (!MuzeZacit()) return false;
    Start s;
    s.StavNahody = stavNahody;
    s.PrvniMapa = prvniMapa;
    // The chain as a game would follow it, each map once.
    std::set<std::string> videne;
    // The chain stops at a name HoleJmenoMapy rejects, at a repeat or at NejvicMap maps. For
    // example, A naming B and B naming A sends two maps.
    for (std::string jmeno = prvniMapa;
         HoleJmenoMapy(jmeno) && !videne.contains(jmeno) && s.Mapy.size() < NejvicMap;) {
        videne.insert(jmeno);
        auto data = PrectiMapu(jmeno, slozkyMap);
        if (!data) {
            // Only a missing first map is an error; a later gap just ends the chain.
            if (s.Mapy.empty()) {
                chyba = jmeno;
                return false;
            }
            break; // the game shows the missing map's box where it comes, on every machine
        }
        // The next map's name is a length byte at DELKA_SOUBORU - DELKA_JMENA, followed by that
        // many bytes of name.
        const std::size_t delka = (*data)[TMapa::DELKA_SOUBORU - TMapa::DELKA_JMENA];
        const auto zacatek = data->begin() + (TMapa::DELKA_SOUBORU - TMapa::DELKA_JMENA + 1);
        std::string dalsi(zacatek, zacatek + static_cast<std::ptrdiff_t>(delka));
        s.Mapy.push_back({jmeno, std::move(*data)});
        jmeno = dalsi;
    }
    // The players numbered from 0 without a gap, in the lobby's order.
    std::array<int, NejvicHracu> spoje{-1, -1, -1, -1};
    // Players are renumbered from 0 in lobby order. For example, a lobby of 0, 2 and 3 (after
    // guest 1 left) becomes 0, 1, 2, and old player 2's connection moves to slot 1.
    Salonek novy;
    for (const auto& c : salonek_.Hraci) {
        const auto n = static_cast<std::uint8_t>(novy.Hraci.size());
        spoje[n] = c.Hrac == 0 ? -1 : spojHrace_[c.Hrac];
        novy.Hraci.push_back({n, c.Jmeno});
        s.Jmena.push_back(c.Jmeno);
    }
    spojHrace_ = spoje;
    salonek_ = novy;
    s.Hracu = static_cast<std::uint8_t>(salonek_.Hraci.size());
    // Every guest gets the same Start, with Ty set to its new number.
    for (int h = 1; h < s.Hracu; ++h) {
        s.Ty = static_cast<std::uint8_t>(h);
        spojeni_->Posli(SpojHrace(h), s);
    }
    s.Ty = 0;
    // The host runs the same path as its guests; a failure is reported under the first map's name.
    if (!SpustZeStartu(s)) {
        chyba = prvniMapa;
        return false;
    }
    return true;
}

bool EnetHra::SpustZeStartu(const Start& start)
{
    // The maps go into a scratch folder of this game only, under their bare names, and each must
    // read as a map the player chose: the host's files are trusted no more than a player's.
    std::string sablona = (nastaveni_.Docasna.empty() ? std::string("/tmp") : nastaveni_.Docasna) +
                          "/kolvar-sit-XXXXXX";
    // mkdtemp replaces the XXXXXX in the buffer itself, so sablona then names the new folder.
    if (!::mkdtemp(sablona.data())) return false;
    // The trailing slash lets map names be appended directly.
    slozkaMap_ = sablona + "/";
    TicheOkno tiche;
    TMapa kontrola(tiche);
    for (const auto& m : start.Mapy) {
        // A name HoleJmenoMapy rejects ends the start before anything is written for it.
        if (!HoleJmenoMapy(m.Jmeno)) return false;
        try {
            ZapisSoubor(slozkaMap_ + m.Jmeno, m.Data);
        } catch (const std::exception&) {
            return false;
        }
        // The file is recorded before it is checked, so the destructor removes it even when it
        // fails the check.
        mapy_.push_back(m.Jmeno);
        if (!kontrola.Citelna(slozkaMap_ + m.Jmeno, Puvod::Hrac)) return false;
    }
    // Names from Start are merged by player number: existing entries are renamed and missing ones
    // added, since a guest's lobby may lack players.
    for (std::size_t h = 0; h < start.Jmena.size() && h < NejvicHracu; ++h) {
        bool je = false;
        for (auto& c : salonek_.Hraci)
            if (c.Hrac == h) je = true, c.Jmeno = JmenoProSit(start.Jmena[h]);
        if (!je)
            salonek_.Hraci.push_back({static_cast<std::uint8_t>(h), JmenoProSit(start.Jmena[h])});
    }
    salonek_.Ty = start.Ty;
    try {
        // An exception while building the Relace is reported as a failed start.
        relace_ = std::make_unique<Relace>(*okno_, *zvuk_, slozkaMap_, start, host_);
    } catch (const std::exception&) {
        return false;
    }
    // ted_ is the time given to the latest Obsluz or Tik.
    relace_->Zacatek(ted_);
    return true;
}

std::vector<EnetHra::Udalost> EnetHra::Obsluz(std::uint32_t ms, std::int64_t ted)
{
    // Stored first, because a Start handled below reaches SpustZeStartu, which reads ted_.
    ted_ = ted;
    std::vector<Udalost> udalosti;
    for (auto& u : spojeni_->Obsluz(ms, ted)) {
        switch (u.druh) {
        case EnetSpojeni::Udalost::Druh::Pripojen:
            // Only the guest speaks first, with its hello. The host waits for that hello before a
            // connection counts as a player.
            if (!host_) {
                spojeni_->Posli(u.spoj, Ahoj{nastaveni_.VerzeHry, VerzeProtokolu,
                                             JmenoProSit(nastaveni_.Jmeno)});
                udalosti.emplace_back(Udalost::Druh::Spojeno);
            }
            break;
        case EnetSpojeni::Udalost::Druh::Odpojen: {
            // A guest that loses the host has no game left.
            if (!host_) {
                if (relace_) relace_->Zrus();
                udalosti.emplace_back(Udalost::Druh::Nespojeno);
                break;
            }
            const int h = HracSpoje(u.spoj);
            if (h < 0) break;
            spojHrace_[static_cast<std::size_t>(h)] = -1;
            // In the lobby the player is removed and the lobby resent. During a game the seat
            // stays and the Relace is told the player is gone.
            if (!relace_) {
                std::erase_if(salonek_.Hraci, [h](const ClenSalonku& c) { return c.Hrac == h; });
                PosliSalonek();
                udalosti.emplace_back(Udalost::Druh::Salonek);
            } else {
                relace_->HracVypadl(h);
                // vypadl is set when the machine left without a goodbye.
                PosliVsem(Odpojen{static_cast<std::uint8_t>(h), !u.rozloucil});
                udalosti.emplace_back(Udalost::Druh::Odpojen, h, false, !u.rozloucil);
                // A pause held by the leaver is lifted at the host's tick, so no one stays
                // stopped.
                if (pozastavil_ == h) {
                    pozastavil_ = -1;
                    relace_->Pokracuj();
                    PosliVsem(net::Pauza{static_cast<std::uint8_t>(h), false, relace_->Tik()});
                    udalosti.emplace_back(Udalost::Druh::Pauza, h, false);
                }
            }
            break;
        }
        case EnetSpojeni::Udalost::Druh::Vadna:
            // Bytes that are no message: a guest that sends them is cut off.
            if (host_) spojeni_->Odpoj(u.spoj);
            break;
        case EnetSpojeni::Udalost::Druh::Zprava: Zpracuj(u.spoj, *u.zprava, ted, udalosti); break;
        }
    }
    // Players gone silent (Vypadli) are dropped by the host. A guest gives up the whole game,
    // since its only peer is the host.
    if (relace_ && relace_->Stav() == Relace::Vysledek::Bezi) {
        for (const int h : relace_->Vypadli(ted)) {
            if (host_) {
                relace_->HracVypadl(h);
                spojeni_->Odpoj(SpojHrace(h));
                spojHrace_[static_cast<std::size_t>(h)] = -1;
                PosliVsem(Odpojen{static_cast<std::uint8_t>(h), true});
                udalosti.emplace_back(Udalost::Druh::Odpojen, h, false, true);
            } else {
                relace_->Zrus();
                udalosti.emplace_back(Udalost::Druh::Nespojeno);
            }
        }
        relace_->Dohon();
        if (relace_->Stav() == Relace::Vysledek::Rozpor) {
            // Guests learn of the mismatch from the host, together with the tick it was found at.
            if (host_) PosliVsem(Konec{DuvodKonce::Rozpor, relace_->TikRozporu()});
            Udalost k{Udalost::Druh::Konec};
            k.konec = DuvodKonce::Rozpor;
            udalosti.push_back(k);
        }
    }
    return udalosti;
}

void EnetHra::Zpracuj(int spoj, const Zprava& z, std::int64_t ted, std::vector<Udalost>& udalosti)
{
    const int od = HracSpoje(spoj);
    if (host_) {
        if (const auto* a = std::get_if<Ahoj>(&z)) {
            // A second hello from an admitted guest is ignored.
            if (od >= 0) return;
            std::optional<DuvodOdmitnuti> duvod;
            // Refusal reasons are checked in order: version first, then a running game, then a
            // full lobby.
            if (a->Protokol != VerzeProtokolu || a->VerzeHry != nastaveni_.VerzeHry)
                duvod = DuvodOdmitnuti::Verze;
            else if (relace_)
                duvod = DuvodOdmitnuti::HraBezi;
            else if (salonek_.Hraci.size() >= NejvicHracu)
                duvod = DuvodOdmitnuti::Plno;
            // The refusal is sent before the disconnect, which ENet carries out after queued
            // packets.
            if (duvod) {
                spojeni_->Posli(spoj, Odmitnuti{*duvod, nastaveni_.VerzeHry, VerzeProtokolu});
                spojeni_->Odpoj(spoj);
                return;
            }
            // The lobby holds the host plus one entry per taken slot and has fewer than
            // NejvicHracu entries here, so a slot below NejvicHracu is free.
            int h = 1;
            while (h < NejvicHracu && spojHrace_[static_cast<std::size_t>(h)] >= 0) ++h;
            spojHrace_[static_cast<std::size_t>(h)] = spoj;
            salonek_.Hraci.push_back({static_cast<std::uint8_t>(h), JmenoProSit(a->Jmeno)});
            PosliSalonek();
            udalosti.emplace_back(Udalost::Druh::Salonek);
            return;
        }
        if (od < 0) return; // nothing counts before a guest's hello
        if (const auto* k = std::get_if<Klavesy>(&z)) {
            // A guest whose keys the Relace rejects is cut off.
            if (relace_ && !relace_->Prijmi(*k, od, ted)) spojeni_->Odpoj(spoj);
        } else if (const auto* p = std::get_if<net::Pauza>(&z)) {
            // A guest may pause or resume only as itself.
            if (!relace_ || p->Kdo != od) return;
            // A pause starts only when none holds, and only the player who paused may lift it.
            // Anything else is dropped without a reply.
            if (p->Zapnuta && pozastavil_ < 0)
                pozastavil_ = od;
            else if (!p->Zapnuta && pozastavil_ == od)
                pozastavil_ = -1;
            else
                return;
            // The host's tick is the one every machine stops at, whatever the guest had.
            const net::Pauza pauza{p->Kdo, p->Zapnuta, relace_->Tik()};
            if (pauza.Zapnuta)
                relace_->Zastav(pauza.Tik);
            else
                relace_->Pokracuj();
            PosliVsem(pauza);
            udalosti.emplace_back(Udalost::Druh::Pauza, od, p->Zapnuta);
        }
        return;
    }
    // A guest hears the host only.
    if (od != 0) return;
    // Lobby updates are ignored once the game runs.
    if (const auto* s = std::get_if<Salonek>(&z)) {
        if (relace_) return;
        salonek_ = *s;
        for (auto& c : salonek_.Hraci) c.Jmeno = JmenoProSit(c.Jmeno);
        udalosti.emplace_back(Udalost::Druh::Salonek);
    } else if (const auto* o = std::get_if<Odmitnuti>(&z)) {
        Udalost u{Udalost::Druh::Odmitnut};
        u.odmitnuti = *o;
        udalosti.push_back(u);
    } else if (const auto* st = std::get_if<Start>(&z)) {
        if (relace_) return;
        // A Start this machine cannot run ends its part in the game.
        if (SpustZeStartu(*st)) {
            udalosti.emplace_back(Udalost::Druh::Start);
        } else {
            relace_.reset();
            spojeni_->Zavri();
            udalosti.emplace_back(Udalost::Druh::Nespojeno);
        }
    } else if (const auto* k = std::get_if<Klavesy>(&z)) {
        // Keys from the host are received as from player 0.
        if (relace_) relace_->Prijmi(*k, 0, ted);
    } else if (const auto* p = std::get_if<net::Pauza>(&z)) {
        // The guest takes the pause state as the host sent it, without checking.
        pozastavil_ = p->Zapnuta ? p->Kdo : -1;
        if (relace_) {
            if (p->Zapnuta)
                relace_->Zastav(p->Tik);
            else
                relace_->Pokracuj();
        }
        udalosti.emplace_back(Udalost::Druh::Pauza, p->Kdo, p->Zapnuta);
    } else if (const auto* k = std::get_if<Konec>(&z)) {
        if (relace_) relace_->Zrus();
        Udalost u{Udalost::Druh::Konec};
        u.konec = k->Duvod;
        udalosti.push_back(u);
    } else if (const auto* d = std::get_if<Odpojen>(&z)) {
        Udalost u{Udalost::Druh::Odpojen, d->Hrac};
        u.vypadl = d->Vypadl;
        udalosti.push_back(u);
    }
}

void EnetHra::Tik(std::int64_t ted)
{
    ted_ = ted;
    if (!relace_) return;
    // Paused, a machine still plays up to the tick the pause stops at.
    relace_->Tikni();
    // tiku_ counts every Tik, paused ones too, so the every-few-ticks rule keeps working while
    // paused.
    ++tiku_;
    // Keys go out at once when one of them is pressed, otherwise every few ticks, paused too:
    // they tell the others this machine is still there. The others predict no key, so a tick of
    // no key told late costs them nothing but a later confirmation; a message fewer each tick
    // saves more than the game's own work. After the end, every time: the others may lack some.
    const bool vzdy = relace_->Stav() != Relace::Vysledek::Bezi;
    // A guest reaches only player 0, since SpojHrace gives it -1 for every other player.
    for (int h = 0; h < relace_->Hracu(); ++h) {
        const int spoj = SpojHrace(h);
        if (spoj < 0 || h == relace_->Ja()) continue;
        const auto i = static_cast<std::size_t>(h);
        const auto zpravy = relace_->KOdeslani(h);
        bool nova = false;
        for (const auto& k : zpravy) {
            // Only ticks not yet sent to this machine are checked. For example, with odeslano_ at
            // 10 and a message covering ticks 8 to 12, only ticks 10, 11 and 12 can count as new.
            const std::uint32_t od = std::max(odeslano_[i][k.Hrac], k.Od);
            for (std::uint32_t t = od; t < k.Od + k.Tiky.size(); ++t)
                if (k.Tiky[t - k.Od] != ZadnaKlavesa) nova = true;
        }
        // With KazdychTiku 3 and no new key, a machine gets a message every third Tik.
        if (!vzdy && !nova && tiku_ - posledniOdeslani_[i] < KazdychTiku) continue;
        posledniOdeslani_[i] = tiku_;
        for (const auto& k : zpravy) {
            // Marks this player's keys as sent to this machine through the end of the message.
            odeslano_[i][k.Hrac] = std::max<std::uint32_t>(
                odeslano_[i][k.Hrac], k.Od + static_cast<std::uint32_t>(k.Tiky.size()));
            spojeni_->Posli(spoj, k);
        }
    }
    // Out at once: the others must not wait for this machine's next service for its keys.
    spojeni_->Odesli();
}

bool EnetHra::Pauza(bool zapnout)
{
    if (!relace_) return false;
    const int ja = relace_->Ja();
    // A pause starts only when none holds. A resume needs a pause in force, and a guest may only
    // lift its own.
    if (zapnout ? pozastavil_ >= 0 : (pozastavil_ < 0 || (pozastavil_ != ja && !host_)))
        return false;
    const net::Pauza p{static_cast<std::uint8_t>(zapnout ? ja : pozastavil_), zapnout,
                       relace_->Tik()};
    if (host_) {
        // The host applies the change itself and then tells every guest.
        pozastavil_ = zapnout ? ja : -1;
        if (zapnout)
            relace_->Zastav(p.Tik);
        else
            relace_->Pokracuj();
        PosliVsem(p);
    } else {
        // A guest only asks; its state changes when the host's Pauza comes back through Zpracuj.
        spojeni_->Posli(0, p);
    }
    return true;
}

void EnetHra::Odejdi()
{
    // A guest leaving a running game records the leave key and ticks once, so the others see the
    // leave at a definite tick. It then sends the keys straight away.
    if (relace_ && !host_ && relace_->Stav() == Relace::Vysledek::Bezi) {
        relace_->MistniKlavesa(KlavesaOdchodu);
        relace_->Tikni();
        for (const auto& k : relace_->KOdeslani(0)) spojeni_->Posli(0, k);
    }
    // The host's leaving ends the game for everyone.
    if (relace_ && host_) PosliVsem(Konec{DuvodKonce::HostOdesel, 0});
    if (relace_) relace_->Zrus();
    // Zavri sends the goodbye and waits briefly, so the others learn of it without waiting for
    // their time-out.
    spojeni_->Zavri();
}

} // namespace kolvar::net
