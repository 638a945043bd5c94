// The counters of the game in progress; every setter rewrites its status panel at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolvar {

class Okno;

class TUdaje {
public:
    static constexpr int MaxHracu = 4;

    // slozkyMap: the folders a map name is looked for in, in this order, each ending in '/';
    // startUrovne runs the start of a level after SetHraje(true).
    TUdaje(Okno& okno, std::vector<std::string> slozkyMap, std::function<void()> startUrovne);

    std::int32_t Uroven = 0;
    std::int32_t Zivoty = 0;
    std::int32_t Hadu = 0;
    std::int32_t Mrtvych = 0;
    std::int32_t Body = 0;
    bool Hraje = false;
    std::string MapaUrovne;
    std::string PrvniMapa;

    void SetUroven(std::int32_t hodnota);
    void SetZivoty(std::int32_t hodnota);
    void SetHadu(std::int32_t hodnota);
    void SetMrtvych(std::int32_t hodnota);
    void SetBody(std::int32_t hodnota);
    void SetMapa(const std::string& jmeno);
    void SetPrvniMapa(const std::string& jmeno);
    void SetHraje(bool hodnota);
    std::string TextZivotu() const;

    // Players: 0 is player 1, whose lives and score are Zivoty and Body and their panels; those of
    // players 2-4 live here. With more than one player each player's counters also go to the
    // window as one text a player (Okno::setPlayerText).
    std::int32_t Hracu = 1;
    // Players whose snakes are still in the level; the level ends when the last one crashes.
    std::int32_t HracuVUrovni = 1;
    // Who takes the points of every player still in the level: those in it when the tick began,
    // so that a player who crashed in this tick still takes what the tick gives.
    std::array<bool, MaxHracu> BodujeVUrovni{true, false, false, false};

    // A new game of 1-4 players: every player's lives and score anew (player 1's through SetZivoty
    // and SetBody), and each player's text.
    void SetHracu(std::int32_t pocet, std::int32_t zivoty);
    std::int32_t ZivotyHrace(int hrac) const;
    std::int32_t BodyHrace(int hrac) const;
    void SetZivotyHrace(int hrac, std::int32_t hodnota);
    void SetBodyHrace(int hrac, std::int32_t hodnota);
    // Points for every player still in the level.
    void PridejBodyVUrovni(std::int32_t body);
    // The player's snake crashed: a life less, and the level ends when it was the last one in it.
    void HracNarazil(int hrac);
    // Whether any player has a life left.
    bool NekdoMaZivot() const;
    // The message when a level of several players starts again: one line a player.
    std::string TextZivotuHracu() const;
    // Writes status panel 0-3 anew, in the language now chosen; with panel 1 or 3 the players'
    // texts.
    void PisPanel(int panel);
    // A folder searched for maps before all others, ending in '/' (empty: the current one).
    void PridejSlozkuMap(const std::string& slozka);
    // Maps that are no files in a folder (those a replay carries): each name with the path it is
    // read by. Once set they are the only maps: a name not among them (its case aside) is missing.
    struct MapaVPameti {
        std::string Jmeno;
        std::string Cesta;
    };
    void SetMapyVPameti(std::vector<MapaVPameti> mapy);

    // Whether a bare name names a regular file in one of the map folders.
    bool MapaExistuje(const std::string& jmeno) const;
    // The path of the map file named jmeno; when none is found, the name in the last folder,
    // so that the reader reports it there.
    std::string CestaMapy(const std::string& jmeno) const;

private:
    friend class SnimekHry;
    // The map's path and its name as the file (or the map in memory) is called.
    struct NalezenaMapa {
        std::string Cesta;
        std::string Jmeno;
    };
    std::optional<NalezenaMapa> NajdiMapu(const std::string& jmeno) const;
    void PisUroven();
    void PisHady();
    void PisZivoty();
    void PisBody();
    void PisHrace(int hrac);

    Okno& okno_;
    std::vector<std::string> slozkyMap_;
    std::optional<std::vector<MapaVPameti>> mapyVPameti_;
    std::function<void()> startUrovne_;
    // Lives and score of players 2-4, indexed by player; [0] stays unused.
    std::array<std::int32_t, MaxHracu> zivoty_{};
    std::array<std::int32_t, MaxHracu> body_{};
};

} // namespace kolvar
