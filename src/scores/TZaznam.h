// One entry of the best-players table, laid out as in the file (the name still scrambled there).
#pragma once

#include <array>
#include <cstdint>

namespace kolvar {

struct TZaznam {
    std::array<std::uint8_t, 256> Jmeno{}; // length byte, then up to 255 Windows-1250 characters
    std::int32_t Body = 0;
    double Datum = 0.0; // days since 30 December 1899, local time
};

} // namespace kolvar
