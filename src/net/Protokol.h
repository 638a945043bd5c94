// The messages machines of a network game exchange, and their one encoding. The decoder checks
// every size, count and value before anything is used: a message that breaks any rule is refused
// whole.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace kolvar::net {

inline constexpr std::uint16_t VerzeProtokolu = 2;
inline constexpr std::uint16_t VychoziPort = 47300;
inline constexpr int NejvicHracu = 4;
// The largest message: the start, with every map of the chain.
inline constexpr std::size_t NejvicBajtu = 200 * 1024;
inline constexpr std::size_t NejvicMap = 64;
inline constexpr std::size_t DelkaMapy = 2612;
inline constexpr std::size_t NejvicJmeno = 64;      // bytes of a player's name
inline constexpr std::size_t NejvicJmenoMapy = 255; // bytes of a map's bare name
inline constexpr std::size_t NejvicVerze = 32;      // bytes of the game's version
inline constexpr std::size_t NejvicTikuKlaves = 64; // ticks of keys in one message
// The random source's state: its starting value, 624 words and the position in them.
inline constexpr std::size_t DelkaStavuNahody = 626;

// A tick's key of one player: nothing, an arrow (37-40) or his leaving the game.
inline constexpr std::uint8_t ZadnaKlavesa = 0;
inline constexpr std::uint8_t KlavesaOdchodu = 255;
bool PlatnaKlavesa(std::uint8_t k);

struct Ahoj {
    std::string VerzeHry;
    std::uint16_t Protokol = VerzeProtokolu;
    std::string Jmeno;
};

enum class DuvodOdmitnuti : std::uint8_t { Verze = 1, Plno = 2, HraBezi = 3 };

struct Odmitnuti {
    DuvodOdmitnuti Duvod = DuvodOdmitnuti::Verze;
    std::string VerzeHry; // the host's
    std::uint16_t Protokol = VerzeProtokolu;
};

struct ClenSalonku {
    std::uint8_t Hrac = 0;
    std::string Jmeno;
};

// The lobby as the host has it: who is in, each with his player's number.
struct Salonek {
    std::uint8_t Ty = 0; // the recipient's number
    std::vector<ClenSalonku> Hraci;
};

struct MapaHry {
    std::string Jmeno;              // a bare file name
    std::vector<std::uint8_t> Data; // a whole map file
};

struct Start {
    std::uint8_t Ty = 0;
    std::uint8_t Hracu = 2;
    std::vector<std::uint32_t> StavNahody;
    std::string PrvniMapa;
    std::vector<MapaHry> Mapy;
    std::vector<std::string> Jmena; // one a player
};

// One player's keys of ticks Od, Od+1, …, with what the sender has of everyone and the
// fingerprint of its last tick whose keys are all known.
struct Klavesy {
    std::uint8_t Hrac = 0;
    std::uint32_t Od = 0;
    std::vector<std::uint8_t> Tiky;
    std::array<std::uint32_t, NejvicHracu> Mam{}; // ticks of each player known without a gap
    std::uint32_t Potvrzeno = 0;                  // ticks with every key known
    std::uint32_t Otisk = 0;                      // of the game after tick Potvrzeno - 1
};

// Kdo paused or resumed; a pause stops every machine at tick Tik, the host's when it took it.
struct Pauza {
    std::uint8_t Kdo = 0;
    bool Zapnuta = true;
    std::uint32_t Tik = 0;
};

enum class DuvodKonce : std::uint8_t { HostOdesel = 1, Rozpor = 2 };

struct Konec {
    DuvodKonce Duvod = DuvodKonce::HostOdesel;
    std::uint32_t Tik = 0; // Rozpor: the tick whose fingerprints differed
};

// The host tells the others that a player's machine is gone: it left, or nothing came from it.
struct Odpojen {
    std::uint8_t Hrac = 0;
    bool Vypadl = false;
};

using Zprava = std::variant<Ahoj, Odmitnuti, Salonek, Start, Klavesy, Pauza, Konec, Odpojen>;

std::vector<std::uint8_t> Zakoduj(const Zprava& zprava);
// The message, or nothing for bytes that are not a whole, valid one.
std::optional<Zprava> Dekoduj(std::span<const std::uint8_t> data);

// A map's name that names a file in one folder only: no '/', no NUL, not "." or "..".
bool HoleJmenoMapy(const std::string& jmeno);

} // namespace kolvar::net
