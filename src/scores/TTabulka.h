// The in-memory copy of KOLVAR.TOP: the five best results, best first.
#pragma once

#include "scores/TZaznam.h"

#include <array>
#include <cstdint>
#include <string>

namespace kolvar {

class Okno;

class TTabulka {
public:
    TTabulka(Okno& okno, std::string adresar);

    std::array<TZaznam, 6> Zaznamy{}; // indexed 1-5

    void Load();
    void Save();
    void XORData();
    TZaznam Zaznam(int i) const { return Zaznamy[i]; }
    bool BudeVTabulce(std::int32_t body) const;
    void VlozZaznam(const TZaznam& z);

private:
    Okno& okno_;
    std::string adresar_;
};

} // namespace kolvar
