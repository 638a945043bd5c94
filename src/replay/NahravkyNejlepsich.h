// The recordings of the best players' games: files beside KOLVAR.TOP, tied to the table's rows
// by a small index, KOLVAR.TOP.idx. The table file itself stays as it always was.
//
// Changed only under the table's lock, in an order that a save killed at any moment cannot
// spoil: the new recording and its index entry come before the table names the row, and a
// recording goes only after the index has dropped it. What a killed save leaves behind (an entry
// of a row never stored, a file no entry names) is removed by the next save.
//
// An index the game cannot read as its own (no regular file of its own under the name: a link, a
// pipe, a file too large or without the index's first line) is neither overwritten nor used to
// decide what to delete: the table is saved as ever, no recording is added or removed, and the
// save says why in one line on stderr.
#pragma once

#include "replay/Nahravka.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kolvar {

struct TZaznam;

class NahravkyNejlepsich {
public:
    static constexpr const char* JmenoIndexu = "KOLVAR.TOP.idx";

    // One line of the index: the row (its score, its date's bits, its Windows-1250 name) and the
    // recording's file name in the player's folder.
    struct Polozka {
        std::int32_t Body = 0;
        std::uint64_t Datum = 0;
        std::string Jmeno;
        std::string Soubor;
        bool operator==(const Polozka&) const = default;
    };

    // adresar: the player's folder, ending in '/'.
    explicit NahravkyNejlepsich(std::string adresar);

    // The index as it stands; lines that do not read are left out, and an index that cannot be
    // read as the game's own has none.
    std::vector<Polozka> Index() const;
    // Before a new row z is saved: stores its game's recording and the index entry naming it.
    // A failure only leaves the row without a recording.
    void PredUlozenim(const TZaznam& z, const Nahravka& nahravka);
    // After the save: the entries of rows that are not in the table as stored go, then the
    // recordings that no entry names. Returns the line said on stderr, when the index stood in the
    // way (empty otherwise).
    std::string PoUlozeni();
    // The path of the row's recording, when it has one that reads whole; the row's name plain.
    std::optional<std::string> NahravkaRadku(const TZaznam& z) const;
    // The same for the rows 1-5 of the table as stored (index 0 unused).
    std::array<std::optional<std::string>, 6> NahravkyTabulky() const;

    // Told after every file this writes or removes, so that a test can stop a save between any
    // two of them.
    std::function<void()> PoKroku;

    // Whether a file name is one of the recordings kept here.
    static bool JeNahravkaTabulky(const std::string& jmeno);

private:
    // The index, or none (and why in proc) when the file is there but is not the game's own.
    std::optional<std::vector<Polozka>> CtiIndex(std::string* proc = nullptr) const;
    void ZapisIndex(const std::vector<Polozka>& polozky) const;

    std::string adresar_;
};

} // namespace kolvar
