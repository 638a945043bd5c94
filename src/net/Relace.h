// One machine's side of a network game, without sockets or toolkit: it plays its own player's
// keys at once and predicts the others' as no key; when their real keys arrive and differ, it
// takes the game back to the snapshot before the first wrong tick and plays the ticks again.
// A second game plays only the ticks whose keys are all known: it keeps the recording, gives the
// fingerprints the machines compare, and decides the end.
#pragma once

#include "base/MtNahoda.h"
#include "base/TicheOkno.h"
#include "base/TichyPrehravac.h"
#include "board/TMapa.h"
#include "game/SnimekHry.h"
#include "game/TMainForm.h"
#include "net/Protokol.h"
#include "net/TlumeneOkno.h"
#include "replay/Nahravka.h"
#include "replay/TNahravac.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kolvar::net {

class Relace {
public:
    // How far a machine plays ahead of the last tick it knows everyone's keys of: 5 s of ticks.
    static constexpr std::size_t NejvicNapred = 62;
    // A machine from which nothing came for this long is gone.
    static constexpr std::int64_t VypadekMs = 5000;

    enum class Vysledek { Bezi, Dohrana, Rozpor, Zrusena };

    // okno, zvuk: where this machine's game is shown and rings; slozkaMap: the scratch folder
    // holding the maps of the start, checked. Throws std::runtime_error when the start's random
    // state cannot be taken.
    Relace(Okno& okno, MediaPlayer& zvuk, const std::string& slozkaMap, const Start& start,
           bool host);
    ~Relace();
    Relace(const Relace&) = delete;
    Relace& operator=(const Relace&) = delete;

    int Ja() const { return ja_; }
    int Hracu() const { return hracu_; }
    bool Host() const { return host_; }
    // This machine's game, as it is shown: the present, partly predicted.
    TMainForm& Hra() { return hra_; }
    const TMainForm& Hra() const { return hra_; }
    // The game of the ticks whose keys are all known.
    const TMainForm& Potvrzena() const { return potvrzena_; }
    std::uint32_t Tik() const { return tik_; }
    std::uint32_t Potvrzeno() const { return potvrzeno_; }
    Vysledek Stav() const { return stav_; }
    std::uint32_t TikRozporu() const { return tikRozporu_; }
    // The fingerprint of the game after tick t, once it is confirmed; 0 before.
    std::uint32_t OtiskPotvrzeneho(std::uint32_t t) const;

    // This machine's player pressed an arrow, or leaves (KlavesaOdchodu): one a tick, in order.
    void MistniKlavesa(std::uint8_t klavesa);
    // Forgets the keys pressed but not yet played: the game was paused, and keys pressed
    // meanwhile are not kept.
    void ZahodMistniKlavesy() { mistni_.clear(); }
    // Whether the next tick may be played now: the game runs, is not too far ahead and has not
    // come to the tick a pause stops it at.
    bool MuzeTiknout() const;
    // A pause stops every machine at tick t: one that has played past it goes back to it (the
    // keys it sent for the ticks after it stand), one behind plays on to it. Keys pressed but not
    // yet played are forgotten.
    void Zastav(std::uint32_t t);
    // The pause ends: play goes on from the tick it stopped at.
    void Pokracuj() { stojiNa_.reset(); }
    // The tick a pause stops the game at; none while it runs.
    std::optional<std::uint32_t> StojiNa() const { return stojiNa_; }
    // Plays the next tick.
    void Tikni();
    // Keys from the machine of player od, at time ted (ms). False for a message that breaks the
    // rules (a guest sending another player's keys): it is dropped whole.
    bool Prijmi(const Klavesy& zprava, int od, std::int64_t ted);
    // Takes back and plays again what late keys corrected, then confirms what can be.
    void Dohon();
    // What to send to the machine of player komu now.
    std::vector<Klavesy> KOdeslani(int komu) const;
    // Machines from which nothing came for VypadekMs: the host hears every guest, a guest the
    // host. Each is named once. A machine that has sent nothing of the game yet (its start is
    // still on the way over a poor link) is not counted: its connection tells if it falls silent
    // (EnetSpojeni::TichoMs).
    std::vector<int> Vypadli(std::int64_t ted);
    // Starts the clock of every peer at the start of play.
    void Zacatek(std::int64_t ted);
    // (The host) a guest's machine is gone: it leaves at the first tick the host lacks of it, and
    // the host plays no key for it from then on.
    void HracVypadl(int hrac);
    // The game ends early on every machine (the host left): it is cancelled here.
    void Zrus();

    // The recording of the confirmed game: the whole game once it has ended.
    std::optional<Nahravka> Zaznam() const;
    std::vector<std::int32_t> Body() const;

    // Ticks played again, in all, and the most at once.
    std::uint64_t ZnovuTiku() const { return znovuTiku_; }
    std::uint32_t NejdelsiNavrat() const { return nejdelsiNavrat_; }

private:
    void Zahraj(TMainForm& hra, std::uint32_t t);
    // The shown game's cells that differ from predtim drawn again, and its panels.
    void Prekresli(const decltype(TMapa::Pole)& predtim);
    std::uint8_t Klavesa(int hrac, std::uint32_t t) const;
    // Whether player hrac's key of tick t is known: it came, or he has left before it.
    bool Znama(int hrac, std::uint32_t t) const;
    void Potvrd();
    void PorovnejOtisk(std::uint32_t t, std::uint32_t cizi);

    int ja_;
    int hracu_;
    bool host_;
    Vysledek stav_ = Vysledek::Bezi;
    std::uint32_t tikRozporu_ = 0;

    TlumeneOkno okno_;
    TlumenyZvuk zvuk_;
    TichyPrehravac hudba_;
    MtNahoda nahoda_;
    TMainForm hra_;

    TicheOkno tiche_;
    TichyPrehravac tichaHudba_, tichyZvuk_;
    MtNahoda nahodaPotvrzene_;
    TMainForm potvrzena_;
    std::optional<TNahravac> nahravac_;

    std::uint32_t tik_ = 0;
    std::uint32_t potvrzeno_ = 0;
    // Every player's keys known, tick by tick from the first without a gap.
    std::array<std::vector<std::uint8_t>, NejvicHracu> zname_;
    // The keys each tick from potvrzeno_ on was played with, and the game before it.
    std::deque<std::array<std::uint8_t, NejvicHracu>> pouzite_;
    std::deque<SnimekHry> snimky_;
    std::optional<std::uint32_t> chybny_; // the first tick played with a wrong key
    std::deque<std::uint8_t> mistni_;
    std::optional<std::uint32_t> stojiNa_;
    std::array<bool, NejvicHracu> zastoupen_{}; // players the host plays no key for
    std::array<std::array<std::uint32_t, NejvicHracu>, NejvicHracu> mam_{};
    std::array<std::int64_t, NejvicHracu> posledni_{};
    std::array<bool, NejvicHracu> pryc_{};
    std::array<bool, NejvicHracu> ozval_{};           // a message of the game came from the machine
    std::map<std::uint32_t, std::uint32_t> otisky_;   // confirmed ticks' fingerprints
    std::map<std::uint32_t, std::uint32_t> cekajici_; // others' fingerprints not yet ours

    std::uint64_t znovuTiku_ = 0;
    std::uint32_t nejdelsiNavrat_ = 0;
};

} // namespace kolvar::net
