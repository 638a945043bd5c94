// The playfield: 62 x 38 one-byte cells, a scratch copy for the flood fill, and the next map's
// name.
#pragma once

#include "board/Bunky.h"

#include <array>
#include <cstdint>
#include <string>

namespace kolvar {

class Okno;

// Who named a map file: the game (its own maps, a level's next map) or the player (a file chosen
// or typed). The game's failures get the numbered error box, the player's a plain message.
enum class Puvod { Hra, Hrac };

class TMapa {
public:
    explicit TMapa(Okno& okno);

    std::array<std::uint8_t, POCET_BUNEK> Pole{};  // live grid, column by column: index 38x + y
    std::array<std::uint8_t, POCET_BUNEK> Kopie{}; // scratch grid, same order
    std::string DalsiMapa;                         // bare file name, at most 255 bytes

    std::uint8_t Data(int x, int y) const { return Pole[Index(x, y)]; }
    void Nastav(int x, int y, std::uint8_t hodnota);
    std::uint8_t DataKopie(int x, int y) const { return Kopie[Index(x, y)]; }
    void NastavKopii(int x, int y, std::uint8_t hodnota) { Kopie[Index(x, y)] = hodnota; }
    void Kresli(int x, int y);
    void Vycisti(std::uint8_t hodnota);
    void VytvorOkraj(std::uint8_t hodnota);
    void Duplikuj();
    std::uint8_t DataVeSmeru(int x, int y, int smer) const;
    int KolikMistaVProstoru(int x, int y, int smer, int limit);
    int KolikMistaVeSmeru(int x, int y, int smer) const;

    // Map files; failures are reported to the player, never to the caller. A file the player
    // chose must also be exactly a map's length: anything else is no map of this game.
    void Load(const std::string& soubor, Puvod puvod = Puvod::Hra);
    void Save(const std::string& soubor, Puvod puvod = Puvod::Hra);
    // Whether the file reads as a whole map, the board untouched; a failure is reported as Load
    // reports it, naming the file as jmeno when one is given (the name the player typed).
    bool Citelna(const std::string& soubor, Puvod puvod = Puvod::Hra,
                 const std::string& jmeno = {});

    static constexpr int Index(int x, int y) { return VYSKA * x + y; }

    // A map file: the cells in the order of Pole, then the next map's name as a length byte and
    // 255 characters.
    static constexpr int DELKA_JMENA = 256;
    static constexpr int DELKA_SOUBORU = POCET_BUNEK + DELKA_JMENA;

private:
    int Vypln(int cx, int cy, int limit);

    Okno& okno_;
    // The fill's own stack of cell indices: every visited cell adds four, and a cell is visited
    // once.
    std::array<std::uint16_t, 4 * POCET_BUNEK + 1> zasobnik_{};
};

} // namespace kolvar
