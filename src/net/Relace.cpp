/*
 * Runs one machine's share of the game over two TMainForm instances. Tikni plays the shown game
 * hra_ with the local key and the others' known or predicted keys, saving a snapshot and the keys
 * used for every unconfirmed tick; Prijmi files incoming keys in zname_ and marks in chybny_ the
 * first played tick that used a wrong one; Dohon restores that tick's snapshot and replays up to
 * tik_. Potvrd plays the silent, recorded potvrzena_ over each tick whose keys are all known,
 * stores its fingerprint and compares it with the others'. snimky_ and pouzite_ hold one entry per
 * tick from potvrzeno_ to tik_ - 1, so tick t sits at t - potvrzeno_.
 */
#include "net/Relace.h"

#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "snakes/TKlavesnice.h"

#include <algorithm>
#include <stdexcept>

namespace kolvar::net {

namespace {

// Starts a game of the network's players on the maps of the scratch folder alone: a map of the
// same name in the player's own folder must not take the place of the host's.
void Zacni(TMainForm& hra, MtNahoda& nahoda, const std::string& slozkaMap, const Start& start)
{
    hra.FormCreate(slozkaMap, "");
    // A game without Udaje or a refused random state throws before play starts; the exception
    // passes to the constructor's caller.
    if (!hra.Udaje || !nahoda.ObnovStav(start.StavNahody))
        throw std::runtime_error("the game cannot start from the host's state");
    hra.TabulkaPoKonci = false;
    hra.Udaje->SetPrvniMapa(start.PrvniMapa);
    hra.SetPocetHracu(start.Hracu);
    hra.menuNovaClick();
}

} // namespace

Relace::Relace(Okno& okno, MediaPlayer& zvuk, const std::string& slozkaMap, const Start& start,
               bool host)
    : ja_(start.Ty), hracu_(start.Hracu), host_(host), okno_(okno), zvuk_(zvuk),
      hra_(okno_, nahoda_, hudba_, zvuk_),
      potvrzena_(tiche_, nahodaPotvrzene_, tichaHudba_, tichyZvuk_)
{
    // Set up as Zacni sets up hra_, but on a silent window and players, with the recorder attached
    // after FormCreate and before menuNovaClick starts the game.
    potvrzena_.FormCreate(slozkaMap, "");
    nahravac_.emplace(potvrzena_);
    // Both games take the same random state, so the same keys give the same play in both.
    if (!nahodaPotvrzene_.ObnovStav(start.StavNahody))
        throw std::runtime_error("the game cannot start from the host's state");
    potvrzena_.TabulkaPoKonci = false;
    potvrzena_.Udaje->SetPrvniMapa(start.PrvniMapa);
    potvrzena_.SetPocetHracu(start.Hracu);
    potvrzena_.menuNovaClick();
    Zacni(hra_, nahoda_, slozkaMap, start);
    // If either game did not start, the session is cancelled at once.
    if (!hra_.HraProbiha() || !potvrzena_.HraProbiha()) stav_ = Vysledek::Zrusena;
}

Relace::~Relace()
{
    // The recorder was built on potvrzena_, so it goes before that game closes.
    nahravac_.reset();
    potvrzena_.FormClose();
    hra_.FormClose();
}

std::uint32_t Relace::OtiskPotvrzeneho(std::uint32_t t) const
{
    const auto i = otisky_.find(t);
    // 0 also for a tick already dropped from the last 4 * NejvicNapred fingerprints kept.
    return i == otisky_.end() ? 0 : i->second;
}

void Relace::MistniKlavesa(std::uint8_t klavesa)
{
    // Keys are queued one per tick; ZadnaKlavesa is what a tick without a press plays anyway, and
    // the queue stops taking at 100.
    if (!PlatnaKlavesa(klavesa) || klavesa == ZadnaKlavesa || mistni_.size() >= 100) return;
    mistni_.push_back(klavesa);
}

bool Relace::MuzeTiknout() const
{
    if (stav_ != Vysledek::Bezi || !hra_.HraProbiha() || zastoupen_[static_cast<std::size_t>(ja_)])
        return false;
    if (stojiNa_ && tik_ >= *stojiNa_) return false;
    // At most NejvicNapred ticks ahead of confirmation: with potvrzeno_ 100, tik_ 161 may still be
    // played, 162 may not.
    return tik_ - potvrzeno_ < NejvicNapred;
}

void Relace::Zastav(std::uint32_t t)
{
    mistni_.clear();
    // Late keys are applied first, so the snapshots are right before one is restored.
    Dohon();
    // No machine confirms past the tick the pause was called at: the one who called it sent no
    // key beyond it.
    t = std::max(t, potvrzeno_);
    stojiNa_ = t;
    // A machine behind t keeps playing up to it, and MuzeTiknout stops it there.
    if (t >= tik_ || stav_ != Vysledek::Bezi) return;
    // Snapshot i is the game before tick t: with potvrzeno_ 10, tik_ 15 and t 12, i is 2, the game
    // returns to before tick 12, and the entries of ticks 10 and 11 stay.
    const std::size_t i = t - potvrzeno_;
    const auto predtim = hra_.Mapa->Pole;
    okno_.Ztlumeno = true;
    snimky_[i].Obnov(hra_);
    okno_.Ztlumeno = false;
    snimky_.resize(i);
    pouzite_.resize(i);
    tik_ = t;
    Prekresli(predtim);
}

void Relace::Prekresli(const decltype(TMapa::Pole)& predtim)
{
    // The screen shows the cells that came out otherwise, and the counters as they are.
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y)
            if (hra_.Mapa->Pole[TMapa::Index(x, y)] != predtim[TMapa::Index(x, y)])
                hra_.Mapa->Kresli(x, y);
    // All four panels are written whatever the number of players.
    for (int panel = 0; panel < 4; ++panel) hra_.Udaje->PisPanel(panel);
}

std::uint8_t Relace::Klavesa(int hrac, std::uint32_t t) const
{
    // A player who left presses nothing more; one still in is predicted to press nothing: his
    // snake runs straight until his keys come.
    const auto& z = zname_[static_cast<std::size_t>(hrac)];
    return t < z.size() ? z[t] : ZadnaKlavesa;
}

bool Relace::Znama(int hrac, std::uint32_t t) const
{
    const auto& z = zname_[static_cast<std::size_t>(hrac)];
    // A player who has left counts as known for every later tick, and Klavesa gives no key for
    // them.
    return t < z.size() || (!z.empty() && z.back() == KlavesaOdchodu);
}

void Relace::Zahraj(TMainForm& hra, std::uint32_t t)
{
    for (int h = 0; h < hracu_; ++h) {
        const std::uint8_t k = Klavesa(h, t);
        if (k == KlavesaOdchodu)
            hra.KlavesaHrace(h, TKlavesnice::Odchod);
        else if (k != ZadnaKlavesa)
            hra.KlavesaHrace(h, k);
    }
    // Keys go in before the one step of the game timer; both games pass through here, so the
    // confirmed game plays each tick as the shown one did.
    hra.GameTimerTimer();
}

void Relace::Tikni()
{
    if (!MuzeTiknout()) return;
    // Dohon can confirm ticks, change the state or end the game, so the check is made again.
    Dohon();
    if (!MuzeTiknout()) return;
    auto& moje = zname_[static_cast<std::size_t>(ja_)];
    std::uint8_t k = ZadnaKlavesa;
    // After a pause took the game back a tick or two, the keys already sent for them stand.
    if (moje.size() <= tik_ && (moje.empty() || moje.back() != KlavesaOdchodu)) {
        if (!mistni_.empty()) {
            k = mistni_.front();
            mistni_.pop_front();
        }
        moje.push_back(k);
    }

    // Saved before the tick is played, so it is the game before tick tik_.
    snimky_.push_back(SnimekHry::Uloz(hra_));
    std::array<std::uint8_t, NejvicHracu> pouzite{};
    for (int h = 0; h < hracu_; ++h) pouzite[static_cast<std::size_t>(h)] = Klavesa(h, tik_);
    pouzite_.push_back(pouzite);
    Zahraj(hra_, tik_);
    ++tik_;
    // This tick may be the last one missing to confirm others.
    Potvrd();
}

bool Relace::Prijmi(const Klavesy& z, int od, std::int64_t ted)
{
    // Nothing more is taken from a machine counted as gone.
    if (od < 0 || od >= hracu_ || z.Hrac >= hracu_ || pryc_[static_cast<std::size_t>(od)])
        return false;
    // A guest sends only his own player's keys; the host passes on everyone's but the
    // recipient's own.
    if (host_ ? z.Hrac != od : (od != 0 || z.Hrac == ja_)) return false;
    // The host already plays leaving for that player: the message is accepted but ignored.
    if (zastoupen_[z.Hrac]) return true;
    posledni_[static_cast<std::size_t>(od)] = ted;
    ozval_[static_cast<std::size_t>(od)] = true;
    // What the sender has of each player is where KOdeslani starts its next keys to it.
    mam_[static_cast<std::size_t>(od)] = z.Mam;

    auto& zn = zname_[z.Hrac];
    for (std::size_t i = 0; i < z.Tiky.size(); ++i) {
        const std::uint64_t t = std::uint64_t{z.Od} + i;
        if (t < zn.size()) continue;
        if (t > zn.size()) break; // a gap: the next message brings it again
        // No machine plays that far ahead: keys beyond it would only take memory.
        if (t > std::uint64_t{tik_} + 4 * NejvicNapred) break;
        // Nothing follows a player's leaving.
        if (!zn.empty() && zn.back() == KlavesaOdchodu) break;
        const std::uint8_t k = z.Tiky[i];
        zn.push_back(k);
        // A tick already played but unconfirmed used another key: with potvrzeno_ 20, tik_ 25 and
        // 38 arriving for tick 22 where pouzite_[2] held 0, chybny_ becomes 22 unless already
        // lower.
        if (t < tik_ && t >= potvrzeno_ && pouzite_[t - potvrzeno_][z.Hrac] != k)
            chybny_ = std::min(chybny_.value_or(static_cast<std::uint32_t>(t)),
                               static_cast<std::uint32_t>(t));
    }
    // Potvrzeno counts ticks, so the fingerprint is of tick Potvrzeno - 1; 0 means none is
    // confirmed yet.
    if (z.Potvrzeno > 0) PorovnejOtisk(z.Potvrzeno - 1, z.Otisk);
    return true;
}

void Relace::PorovnejOtisk(std::uint32_t t, std::uint32_t cizi)
{
    const auto i = otisky_.find(t);
    if (i == otisky_.end()) {
        // Our fingerprint of t is not there yet: it waits in cekajici_ if t lies within the next
        // 248 ticks and fewer than 248 wait, otherwise it is dropped uncompared.
        if (t >= potvrzeno_ && t < potvrzeno_ + 4 * NejvicNapred &&
            cekajici_.size() < 4 * NejvicNapred)
            cekajici_[t] = cizi;
        return;
    }
    // Only the first difference is kept, and only while the game runs.
    if (i->second != cizi && stav_ == Vysledek::Bezi) {
        stav_ = Vysledek::Rozpor;
        tikRozporu_ = t;
    }
}

void Relace::Dohon()
{
    // A chybny_ outside the played, unconfirmed ticks has no snapshot; it is just cleared.
    if (chybny_ && *chybny_ >= potvrzeno_ && *chybny_ < tik_) {
        const std::uint32_t od = *chybny_;
        const std::size_t i = od - potvrzeno_;
        const auto predtim = hra_.Mapa->Pole;
        // Window and sound stay muted through the replay; Prekresli then draws only what came out
        // otherwise.
        okno_.Ztlumeno = true;
        zvuk_.Ztlumeno = true;
        snimky_[i].Obnov(hra_);
        snimky_.resize(i);
        pouzite_.resize(i);
        // With potvrzeno_ 10, tik_ 16 and chybny_ 13, ticks 13 to 15 are played again and 3 is
        // added to znovuTiku_.
        for (std::uint32_t t = od; t < tik_; ++t) {
            snimky_.push_back(SnimekHry::Uloz(hra_));
            std::array<std::uint8_t, NejvicHracu> pouzite{};
            for (int h = 0; h < hracu_; ++h) pouzite[static_cast<std::size_t>(h)] = Klavesa(h, t);
            pouzite_.push_back(pouzite);
            // A game that ended in the ticks played again stands as it ended.
            if (hra_.HraProbiha()) Zahraj(hra_, t);
        }
        okno_.Ztlumeno = false;
        zvuk_.Ztlumeno = false;
        Prekresli(predtim);
        znovuTiku_ += tik_ - od;
        nejdelsiNavrat_ = std::max(nejdelsiNavrat_, tik_ - od);
    }
    chybny_.reset();
    // Even without a replay, newly arrived keys may let ticks be confirmed.
    Potvrd();
}

void Relace::Potvrd()
{
    // Stops at the first tick with a key missing, or once the session has a result.
    while (potvrzeno_ < tik_ && stav_ == Vysledek::Bezi) {
        for (int h = 0; h < hracu_; ++h)
            if (!Znama(h, potvrzeno_)) return;
        // A wrong key waits for Dohon: the snapshots must stay until it has gone back.
        if (chybny_ && *chybny_ <= potvrzeno_) return;
        Zahraj(potvrzena_, potvrzeno_);
        const std::uint32_t otisk = SnimekHry::Uloz(potvrzena_).Otisk();
        otisky_[potvrzeno_] = otisk;
        while (otisky_.size() > 4 * NejvicNapred) otisky_.erase(otisky_.begin());
        // Looked up before potvrzeno_ grows; the erase below removes it and every waiting entry
        // before it.
        const auto c = cekajici_.find(potvrzeno_);
        ++potvrzeno_;
        // The oldest snapshot and keys belong to the tick just confirmed; dropping them keeps tick
        // t at index t - potvrzeno_.
        snimky_.pop_front();
        pouzite_.pop_front();
        if (c != cekajici_.end()) {
            const std::uint32_t cizi = c->second;
            cekajici_.erase(cekajici_.begin(), std::next(c));
            PorovnejOtisk(potvrzeno_ - 1, cizi);
        }
        // The confirmed game decides the end: the shown game takes its state, and whatever it had
        // predicted past it is gone.
        if (!potvrzena_.HraProbiha() && stav_ == Vysledek::Bezi) {
            stav_ = Vysledek::Dohrana;
            // The screen ends as the game did everywhere.
            const auto predtim = hra_.Mapa->Pole;
            okno_.Ztlumeno = true;
            SnimekHry::Uloz(potvrzena_).Obnov(hra_);
            okno_.Ztlumeno = false;
            Prekresli(predtim);
        }
    }
}

std::vector<Klavesy> Relace::KOdeslani(int komu) const
{
    std::vector<Klavesy> zpravy;
    // A guest talks to the host only.
    if (komu < 0 || komu >= hracu_ || komu == ja_ || (!host_ && komu != 0)) return zpravy;
    for (int h = 0; h < hracu_; ++h) {
        if (h == komu || (!host_ && h != ja_)) continue;
        const auto& zn = zname_[static_cast<std::size_t>(h)];
        Klavesy z;
        z.Hrac = static_cast<std::uint8_t>(h);
        // From what komu reported having of h, clamped to what is known here: with 30 reported and
        // 100 known, ticks 30 to 93 go, 64 at most.
        z.Od = std::min<std::uint32_t>(
            mam_[static_cast<std::size_t>(komu)][static_cast<std::size_t>(h)],
            static_cast<std::uint32_t>(zn.size()));
        const std::size_t do_ = std::min(zn.size(), std::size_t{z.Od} + NejvicTikuKlaves);
        z.Tiky.assign(zn.begin() + z.Od, zn.begin() + static_cast<std::ptrdiff_t>(do_));
        // Every slot is reported, those past hracu_ as 0.
        for (int i = 0; i < NejvicHracu; ++i)
            z.Mam[static_cast<std::size_t>(i)] =
                static_cast<std::uint32_t>(zname_[static_cast<std::size_t>(i)].size());
        z.Potvrzeno = potvrzeno_;
        // 0 while nothing is confirmed.
        z.Otisk = potvrzeno_ > 0 ? OtiskPotvrzeneho(potvrzeno_ - 1) : 0;
        zpravy.push_back(std::move(z));
    }
    return zpravy;
}

// Gives each peer a full VypadekMs from the start of play.
void Relace::Zacatek(std::int64_t ted) { posledni_.fill(ted); }

std::vector<int> Relace::Vypadli(std::int64_t ted)
{
    std::vector<int> vypadli;
    for (int h = 0; h < hracu_; ++h) {
        const auto i = static_cast<std::size_t>(h);
        // Skips this machine, machines already gone, those not yet heard from and, on a guest,
        // everyone but the host.
        if (h == ja_ || pryc_[i] || !ozval_[i] || (!host_ && h != 0)) continue;
        if (ted - posledni_[i] >= VypadekMs) {
            // Marked gone so it is named once and Prijmi takes nothing more from it.
            pryc_[i] = true;
            vypadli.push_back(h);
        }
    }
    return vypadli;
}

void Relace::HracVypadl(int hrac)
{
    // Only the host does this, and never for player 0.
    if (!host_ || hrac <= 0 || hrac >= hracu_) return;
    const auto i = static_cast<std::size_t>(hrac);
    pryc_[i] = true;
    if (zastoupen_[i]) return;
    zastoupen_[i] = true;
    auto& zn = zname_[i];
    if (!zn.empty() && zn.back() == KlavesaOdchodu) return;
    // The leaving goes at the first tick missing: with 40 keys known, tik_ 45 and potvrzeno_ 38,
    // tick 40 was played with a predicted key, so chybny_ becomes 40 and Dohon replays from there.
    const auto t = static_cast<std::uint32_t>(zn.size());
    zn.push_back(KlavesaOdchodu);
    if (t < tik_ && t >= potvrzeno_ && pouzite_[t - potvrzeno_][i] != KlavesaOdchodu)
        chybny_ = std::min(chybny_.value_or(t), t);
}

void Relace::Zrus()
{
    // A session that already has another result keeps it.
    if (stav_ == Vysledek::Bezi) stav_ = Vysledek::Zrusena;
}

std::optional<Nahravka> Relace::Zaznam() const
{
    // The finished recording if there is one, else the one in progress up to the silent window's
    // time.
    if (nahravac_->Posledni()) return nahravac_->Posledni();
    return nahravac_->Probihajici(tiche_.now());
}

std::vector<std::int32_t> Relace::Body() const
{
    std::vector<std::int32_t> body;
    // Scores come from the confirmed game, not the predicted one.
    for (int h = 0; h < hracu_; ++h) body.push_back(potvrzena_.Udaje->BodyHrace(h));
    return body;
}

} // namespace kolvar::net
