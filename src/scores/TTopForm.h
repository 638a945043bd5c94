// The rules of the best-players dialog: what it shows and how a new result enters the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <array>

namespace kolvar {

class Okno;

struct KalendarniDen {
    int rok;
    int mesic;
    int den;
};

// The texts of one row; the date as a calendar day, or none when the stored value is no date.
struct TopRadek {
    std::string Jmeno; // UTF-8
    std::string Body;
    std::optional<KalendarniDen> Datum;
};

class TTopForm {
public:
    TTopForm(Okno& okno, std::string adresar);

    // Reads the file afresh and gives the five rows to show.
    std::array<TopRadek, 5> FormShow();
    // Offers a final score to the table; true when a new entry was stored under a typed name.
    bool ZadejJmeno(std::int32_t body);

private:
    Okno& okno_;
    std::string adresar_;
};

} // namespace kolvar
