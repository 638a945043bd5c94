// A recorded game: where its randomness stood when it began, what each player's key queue took
// at every tick, the maps it was played on, and how it ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kolvar {

// A map file as the game read it, under the bare name the game asked for; no bytes when it
// could not be read (the game then showed its error box, and a replay does the same).
struct NahranaMapa {
    std::string Jmeno;
    std::optional<std::vector<std::uint8_t>> Data;
};

struct NahranyHrac {
    std::string Jmeno; // UTF-8, as entered for the best players; may be empty
    std::int32_t Body = 0;
};

// The end of a round (a life lost or a level won): the tick it came at and a fingerprint of the
// board then, so that a replay can tell where it went another way.
struct NahranyKonecKola {
    std::uint32_t Tik = 0;
    std::uint32_t OtiskDesky = 0;
};

struct Nahravka {
    // What one player's queue did between two ticks: a key it took (Klavesa + 1), or 0 when it
    // threw away what it held.
    static constexpr std::uint32_t Vyprazdneni = 0;
    static constexpr int NejvicHracu = 4;

    // The random source's state at the start, its starting value first (see Nahoda::Stav); empty when the
    // game's source could not give it, and then the recording cannot be replayed.
    std::vector<std::uint32_t> StavNahody;
    std::vector<NahranyHrac> Hraci; // one per key queue, 1 to NejvicHracu
    double Datum = 0.0;             // days since 30 December 1899, local time, as in the table
    std::int32_t Uroven = 0;        // the level the game ended on
    bool Dohrana = false;           // played to its end, not cancelled
    std::string PrvniMapa;          // bare name
    std::vector<NahranaMapa> Mapy;
    // The events of tick t for player h are Udalosti[Zacatky[t * hracu + h]] up to the next
    // start; Zacatky has one entry more than ticks times players.
    std::vector<std::uint32_t> Zacatky{0};
    std::vector<std::uint32_t> Udalosti;
    std::vector<NahranyKonecKola> Kola;

    std::size_t Tiku() const { return Hraci.empty() ? 0 : (Zacatky.size() - 1) / Hraci.size(); }
    const NahranaMapa* Mapa(const std::string& jmeno) const
    {
        for (const auto& m : Mapy)
            if (m.Jmeno == jmeno) return &m;
        return nullptr;
    }
};

// A fingerprint of the board's cells (FNV-1a).
std::uint32_t OtiskDesky(const std::uint8_t* bunky, std::size_t pocet);

} // namespace kolvar
