// A Mersenne twister as the game's random source. Randomize starts it again from where it was
// founded, so a run repeats; the real game's SystemNahoda founds it on the clock instead.
//
// Both the generator and the way its words become Random(n) are the game's own: a standard
// library's distributions differ between libraries, and a recorded game must replay the same
// with any build.
#pragma once

#include "base/Nahoda.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kolvar {

class MtNahoda : public Nahoda {
public:
    static constexpr int N = 624;

    explicit MtNahoda(std::uint32_t zarodek = 1) { Zaloz(zarodek); }

    int Random(int n) override
    {
        if (n <= 0) return 0;
        // Words from the incomplete last round of n values are drawn again, so that every
        // result is equally likely.
        const std::uint64_t rozsah = std::uint64_t{1} << 32;
        const std::uint64_t mez = rozsah - rozsah % static_cast<std::uint64_t>(n);
        std::uint64_t slovo = 0;
        do {
            slovo = Slovo();
        } while (slovo >= mez);
        return static_cast<int>(slovo % static_cast<std::uint64_t>(n));
    }
    void Randomize() override { Zaloz(zarodek_); }

    // The starting value, the generator's words and the position in them.
    std::vector<std::uint32_t> Stav() const override
    {
        std::vector<std::uint32_t> stav{zarodek_};
        stav.insert(stav.end(), mt_.begin(), mt_.end());
        stav.push_back(static_cast<std::uint32_t>(index_));
        return stav;
    }
    bool ObnovStav(const std::vector<std::uint32_t>& stav) override
    {
        if (stav.size() != N + 2 || stav.back() > static_cast<std::uint32_t>(N)) return false;
        // Only the top bit of the first word counts: without it and any other bit the twister
        // gives zeros for ever, and a draw that waits for a free cell would never end.
        if ((stav[1] & 0x80000000u) == 0 &&
            std::all_of(stav.begin() + 2, stav.end() - 1, [](std::uint32_t w) { return w == 0; }))
            return false;
        zarodek_ = stav.front();
        std::copy(stav.begin() + 1, stav.end() - 1, mt_.begin());
        index_ = static_cast<int>(stav.back());
        return true;
    }

    // The next 32-bit word: MT19937, word for word the same as std::mt19937.
    std::uint32_t Slovo()
    {
        if (index_ >= N) Otoc();
        std::uint32_t y = mt_[index_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        return y;
    }

protected:
    void Zaloz(std::uint32_t zarodek)
    {
        zarodek_ = zarodek;
        mt_[0] = zarodek;
        for (int i = 1; i < N; ++i)
            mt_[i] =
                1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
        index_ = N;
    }

private:
    void Otoc()
    {
        constexpr int M = 397;
        for (int i = 0; i < N; ++i) {
            const std::uint32_t y = (mt_[i] & 0x80000000u) | (mt_[(i + 1) % N] & 0x7fffffffu);
            mt_[i] = mt_[(i + M) % N] ^ (y >> 1) ^ ((y & 1u) ? 0x9908b0dfu : 0u);
        }
        index_ = 0;
    }

    std::uint32_t zarodek_ = 1;
    std::array<std::uint32_t, N> mt_{};
    int index_ = N;
};

} // namespace kolvar
