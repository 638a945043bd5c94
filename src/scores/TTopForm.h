// The rules of the best-players dialog: what it shows and how a new result enters the table.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolvar {

class Okno;
struct TZaznam;

struct KalendarniDen {
    int rok;
    int mesic;
    int den;
    bool operator==(const KalendarniDen&) const = default;
};

// The texts of one row; the date as a calendar day, or none when the stored value is no date.
struct TopRadek {
    std::string Jmeno; // UTF-8
    std::string Body;
    std::optional<KalendarniDen> Datum;
};

// The calendar day of a stored date-time (days since 30 December 1899, the fraction the time of
// day, also for negative values); none unless it falls within the years 1 to 9999.
std::optional<KalendarniDen> DenZData(double datum);

class TTopForm {
public:
    // The box when another game keeps the table locked past the wait.
    static std::string TextNeulozeno();

    // adresar: the player's folder; stareTabulky: tables of earlier installs (see TTabulka).
    TTopForm(Okno& okno, std::string adresar, std::vector<std::string> stareTabulky = {});

    // Reads the file afresh and gives the rows to show, best first: all five, or after a failure
    // (reported with 1001) the rows filled before it; the dialog keeps its texts for the others.
    std::vector<TopRadek> FormShow();
    // Offers a final score to the table; true when a new entry was stored under a typed name.
    // Nothing is stored when the table stays locked by another game: the player is told in a
    // box (TextNeulozeno) and the file is left as it was.
    bool ZadejJmeno(std::int32_t body);
    // The same for player 1-4 of a game of several: the box says whose score it is and opens
    // with nabidka.
    bool ZadejJmeno(std::int32_t body, int hrac, const std::string& nabidka);

    // The name the name box opens with: the last one entered, kept by the window between runs.
    // In a game of several it is player 1's; players 2-4 each have their own, empty until they
    // enter one.
    std::string Jmeno;
    std::string& JmenoHrace(int hrac)
    {
        return hrac <= 0 || hrac > 3 ? Jmeno : JmenaDalsich[hrac - 1];
    }
    std::array<std::string, 3> JmenaDalsich;
    // Told every name entered, to keep it; HracJmena says whose it is.
    std::function<void(const std::string&)> JmenoZadano;
    // Told under the table's lock, before a new entry is saved (the entry, its name plain) and
    // after the save (whether it succeeded or not), so that what belongs to the rows (their
    // games' recordings) changes with them.
    std::function<void(const TZaznam&)> PredUlozenimZaznamu;
    std::function<void()> PoUlozeniZaznamu;
    // Whose name the last box asked for: player 0-3 (0 also in the game of one).
    int HracJmena() const { return hracJmena_; }

private:
    bool Zadej(std::int32_t body, const std::string& vyzva, const std::string& nabidka);

    Okno& okno_;
    std::string adresar_;
    std::vector<std::string> stareTabulky_;
    int hracJmena_ = 0;
};

} // namespace kolvar
