// A snake: head position, direction or state, colour and skill; its body lives only on the board.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace kolvar {

struct Hriste;

// Creation failed: no free cell with four free neighbours was found.
class ChybaUmisteni : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Piece code the head cell takes when the snake leaves it, by old direction x 4 + new direction.
inline constexpr std::array<std::uint8_t, 16> Tvary{5, 8, 0, 10, 9, 6, 10, 0,
                                                    0, 7, 5, 9,  7, 0, 8,  6};
inline constexpr std::array<std::uint8_t, 4> Opacny{2, 3, 0, 1};

inline constexpr std::uint8_t SmerNecinny = 255; // placed but not started, crashed player, vanished

// What a snake is between two ticks, to put it back as it stood.
struct StavHada {
    std::uint8_t X = 0, Y = 0, Smer = SmerNecinny, Barva = 8, Inteligence = 0;
    std::int8_t CisloHrace = -1;
    bool Narazil = false;
};

class THad {
public:
    // Placement draws given up after this many positions: with a single qualifying cell among
    // the 2160 a search this long misses it with a chance of about e^-46, so a failure means
    // in practice that the board has no place left.
    static constexpr int PokusuUmisteni = 100000;

    // Create: places the snake on a free cell with four free neighbours and draws its start piece.
    // Throws ChybaUmisteni when the bounded search finds no such cell.
    THad(Hriste& hriste, std::uint8_t paleta, std::uint8_t inteligence);
    // A snake put back as it stood: nothing is drawn and nothing is drawn from the random source.
    THad(Hriste& hriste, const StavHada& stav);
    virtual ~THad(); // frees the rest of the chain; the board is left as it is

    THad(const THad&) = delete;
    THad& operator=(const THad&) = delete;

    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Smer = SmerNecinny;
    std::uint8_t Barva = 8;
    std::uint8_t Inteligence = 0;
    std::unique_ptr<THad> Dalsi;
    // The player 0-3 whose snake this is; -1 for a computer snake.
    int CisloHrace = -1;
    // Crashed in this level (a crashed player's snake stands as it crashed).
    bool Narazil = false;

    virtual void OvladejSe() = 0;
    void VyberSmer();
    void Zatoc(std::uint8_t smer);
    void PosunDopredu();
    // One tick of this snake; returns the snake that was next in the chain when the call began.
    THad* Krok();

    bool JeHrac() const { return CisloHrace >= 0; }
    StavHada Stav() const;

protected:
    // Whether the neighbour in a direction may be entered: empty or a ring.
    bool Volno(int smer) const;
    // The random part a computer snake adds to a direction: Random(5), then Random(256) and,
    // only when that exceeds Inteligence, Random(61) on top.
    int NahodnyPridavek();

    Hriste& hriste_;

private:
    void Umisti();
    void KrokZiveho();
    void TahMizeni();
    void Naraz();
    // A player's snake runs into the head of another player's snake that moved into it in this
    // tick: head to head, that one crashes too.
    void SrazkaHlavou();
};

} // namespace kolvar
