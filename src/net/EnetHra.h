// A network game over ENet from the lobby to the end: the host takes up to three guests, starts
// the game with its random state and map chain, and passes every guest's keys to the others; a
// guest talks to the host only. The window and the headless test tool drive it alike: Obsluz
// often, Tik every tick.
#pragma once

#include "net/EnetSpojeni.h"
#include "net/Protokol.h"
#include "net/Relace.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolvar {
class Okno;
class MediaPlayer;
} // namespace kolvar

namespace kolvar::net {

class EnetHra {
public:
    struct Nastaveni {
        std::string Jmeno;    // this machine's player, cleaned before it is sent
        std::string VerzeHry; // compared with the others' as it stands
        std::string Docasna;  // where the scratch folder for the game's maps is made
    };

    // What happened, for the window to show.
    struct Udalost {
        enum class Druh {
            Salonek,   // the lobby changed
            Start,     // the game started: Hra() is there
            Odmitnut,  // the host refused this machine: odmitnuti
            Spojeno,   // a guest's connection to the host is up
            Nespojeno, // the host could not be reached or the connection was lost
            Odpojen,   // a player's machine left (vypadl: nothing came from it)
            Pauza,     // hrac paused (zapnuta) or resumed
            Konec,     // the host ended the game (HostOdesel) or fingerprints differed (Rozpor)
        } druh;
        explicit Udalost(Druh d, int h = -1, bool z = false, bool v = false)
            : druh(d), hrac(h), zapnuta(z), vypadl(v)
        {
        }
        int hrac = -1;
        bool zapnuta = false;
        bool vypadl = false;
        std::optional<Odmitnuti> odmitnuti;
        DuvodKonce konec = DuvodKonce::HostOdesel;
    };

    static std::unique_ptr<EnetHra> Zaloz(std::uint16_t port, Nastaveni nastaveni, Okno& okno,
                                          MediaPlayer& zvuk, std::string& chyba);
    static std::unique_ptr<EnetHra> Pripoj(const std::string& host, std::uint16_t port,
                                           Nastaveni nastaveni, Okno& okno, MediaPlayer& zvuk,
                                           std::string& chyba);
    ~EnetHra();

    bool Host() const { return host_; }
    std::uint16_t Port() const { return spojeni_->Port(); }
    // The lobby: who is in, each with his number.
    const std::vector<ClenSalonku>& Hraci() const { return salonek_.Hraci; }
    int Ja() const { return salonek_.Ty; }
    // The host may start once a guest is in.
    bool MuzeZacit() const { return host_ && !relace_ && salonek_.Hraci.size() >= 2; }
    // (The host) starts the game on the map chain found from prvniMapa in the folders, with the
    // random state given. False with the reason in chyba when a map cannot be read.
    bool Zacni(const std::string& prvniMapa, const std::vector<std::string>& slozkyMap,
               const std::vector<std::uint32_t>& stavNahody, std::string& chyba);

    // Handles what came in, waiting up to ms; ted: a monotonic clock in ms.
    std::vector<Udalost> Obsluz(std::uint32_t ms, std::int64_t ted);
    // The socket that is readable when something came: Obsluz then has work.
    int Soket() const { return spojeni_->Soket(); }
    // The game's next tick when it may run, then the keys to the others.
    void Tik(std::int64_t ted);
    Relace* Hra() { return relace_.get(); }

    // This machine's player pauses or resumes (only who paused, or the host, resumes).
    bool Pauza(bool zapnout);
    // Who paused the game, -1 when it runs.
    int Pozastavil() const { return pozastavil_; }
    // The player's names as the lobby had them, cleaned.
    std::string JmenoHrace(int hrac) const;
    // The round-trip time to player hrac's machine in ms (a guest knows the host's only).
    std::uint32_t Rtt(int hrac) const;
    // This machine leaves: a guest's player leaves the game, the host ends it for everyone.
    void Odejdi();

private:
    EnetHra() = default;
    void PosliSalonek();
    void PosliVsem(const Zprava& z);
    void Zpracuj(int spoj, const Zprava& z, std::int64_t ted, std::vector<Udalost>& udalosti);
    bool SpustZeStartu(const Start& start);
    int HracSpoje(int spoj) const;
    int SpojHrace(int hrac) const;

    Nastaveni nastaveni_;
    Okno* okno_ = nullptr;
    MediaPlayer* zvuk_ = nullptr;
    bool host_ = false;
    std::unique_ptr<EnetSpojeni> spojeni_;
    Salonek salonek_;
    // The host: the connection of each player, -1 for none (the host's own is -1 too).
    std::array<int, NejvicHracu> spojHrace_{-1, -1, -1, -1};
    std::string slozkaMap_;
    std::unique_ptr<Relace> relace_;
    int pozastavil_ = -1;
    // A message of keys goes to each machine at least every this many ticks.
    static constexpr std::uint32_t KazdychTiku = 3;
    std::uint32_t tiku_ = 0; // Tik calls, paused ones too
    // For each machine: the tick of the last message sent to it, and how far each player's keys
    // have gone to it.
    std::array<std::uint32_t, NejvicHracu> posledniOdeslani_{};
    std::array<std::array<std::uint32_t, NejvicHracu>, NejvicHracu> odeslano_{};
    std::int64_t ted_ = 0;
    std::vector<std::string> mapy_; // written into slozkaMap_
};

} // namespace kolvar::net
