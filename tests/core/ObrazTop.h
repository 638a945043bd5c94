// KOLVAR.TOP images for tests, built byte by byte from the file's layout.
#pragma once

#include "scores/TTabulka.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace kolvar::test {

// One entry of a table to put into an image; ObrazTop turns its name, score and date into the
// entry's bytes.
struct PolozkaTop {
    std::string jmeno; // Windows-1250 bytes, plain
    std::int32_t body = 0;
    double datum = 0.0;
};

// Starts from TTabulka::VelikostSouboru zero bytes and fills only the first five entries given, so
// missing ones stay all zero. Each entry takes 268 bytes: a length byte, the name XORed with
// TTabulka::KlicJmen from byte 1, the score at 256 and the date's bits at 260, both low byte
// first. For example, entry 2 starts at 268 and its score sits at 524.
inline std::vector<unsigned char> ObrazTop(const std::vector<PolozkaTop>& polozky)
{
    std::vector<unsigned char> data(TTabulka::VelikostSouboru);
    for (std::size_t i = 0; i < polozky.size() && i < 5; ++i) {
        unsigned char* z = data.data() + 268 * i;
        const PolozkaTop& p = polozky[i];
        z[0] = static_cast<unsigned char>(p.jmeno.size());
        for (std::size_t k = 0; k < p.jmeno.size(); ++k)
            z[1 + k] = static_cast<unsigned char>(p.jmeno[k]) ^ TTabulka::KlicJmen;
        const auto body = static_cast<std::uint32_t>(p.body);
        const auto datum = std::bit_cast<std::uint64_t>(p.datum);
        for (int b = 0; b < 4; ++b) z[256 + b] = static_cast<unsigned char>(body >> (8 * b));
        for (int b = 0; b < 8; ++b) z[260 + b] = static_cast<unsigned char>(datum >> (8 * b));
    }
    return data;
}

// The plain name of entry i (1-5) of a file image.
inline std::string JmenoVObrazu(const std::vector<unsigned char>& data, int i)
{
    // i counts from 1, so entry 1 is read at offset 0.
    const unsigned char* z = data.data() + 268 * (i - 1);
    std::string jmeno;
    for (int k = 1; k <= z[0]; ++k) jmeno += static_cast<char>(z[k] ^ TTabulka::KlicJmen);
    return jmeno;
}

// Reads back the score that ObrazTop writes. The four bytes are joined low byte first and cast
// back to signed, so a negative score comes back as it went in.
inline std::int32_t BodyVObrazu(const std::vector<unsigned char>& data, int i)
{
    const unsigned char* z = data.data() + 268 * (i - 1) + 256;
    std::uint32_t body = 0;
    for (int b = 0; b < 4; ++b) body |= std::uint32_t{z[b]} << (8 * b);
    return static_cast<std::int32_t>(body);
}

} // namespace kolvar::test
