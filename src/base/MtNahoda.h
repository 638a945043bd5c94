// A Mersenne twister as the game's random source. Randomize starts it again from where it was
// founded, so a run repeats; the real game's SystemNahoda founds it on the clock instead.
#pragma once

#include "base/Nahoda.h"

#include <random>

namespace kolvar {

class MtNahoda : public Nahoda {
public:
    explicit MtNahoda(unsigned zarodek = 1) : zarodek_(zarodek), generator_(zarodek) {}

    int Random(int n) override
    {
        if (n <= 0) return 0;
        return std::uniform_int_distribution<int>(0, n - 1)(generator_);
    }
    void Randomize() override { generator_ = std::mt19937(zarodek_); }

protected:
    unsigned zarodek_;
    std::mt19937 generator_;
};

} // namespace kolvar
