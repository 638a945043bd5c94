// The network tests' and benchmarks' game: three small maps in a ring and keys made up from a seed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kolvar::test {

// About one tick in twelve an arrow, the same for a seed, tick and player on any machine.
inline std::uint8_t KlavesaSite(std::uint32_t semeno, std::uint32_t tik, int hrac)
{
    std::uint32_t h =
        semeno * 2654435761u ^ tik * 40503u ^ static_cast<std::uint32_t>(hrac) * 2246822519u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h % 12 == 0 ? static_cast<std::uint8_t>(37 + (h >> 8) % 4) : 0;
}

// Three small maps in a ring (SITA → SITB → SITC → SITA): an open corner to roam, the rest
// plus-shaped pockets in which a snake placed there crashes within two steps, so that levels
// are won often and a game runs over several of them.
inline void ZapisMapySite(const std::string& slozka)
{
    const char* jmena[] = {"SITA.MAP", "SITB.MAP", "SITC.MAP"};
    const int posuny[] = {0, 1, 3};
    for (int m = 0; m < 3; ++m) {
        std::vector<std::uint8_t> data(2612, 0);
        const int posun = posuny[m];
        for (int x = 0; x < 62; ++x)
            for (int y = 0; y < 38; ++y) {
                int v = 7;
                if (x == 0 || y == 0 || x == 61 || y == 37)
                    v = 1;
                else if (x < 12 && y < 11)
                    v = (x == 6 + posun && y > 3 && y < 7) ? 2 : 0;
                else
                    for (int cx = 22 + posun % 2; cx < 60; cx += 4)
                        for (int cy = 3; cy < 36; cy += 4)
                            if (std::abs(x - cx) + std::abs(y - cy) <= 1) v = 0;
                data[static_cast<std::size_t>(38 * x + y)] = static_cast<std::uint8_t>(v);
            }
        const std::string dalsi = jmena[(m + 1) % 3];
        data[2356] = static_cast<std::uint8_t>(dalsi.size());
        std::copy(dalsi.begin(), dalsi.end(), data.begin() + 2357);
        std::ofstream(slozka + jmena[m], std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()),
                   static_cast<std::streamsize>(data.size()));
    }
}

} // namespace kolvar::test
