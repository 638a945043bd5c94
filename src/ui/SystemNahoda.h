// The game's random source for real play: a Mersenne twister seeded from the clock.
#pragma once

#include "game/Nahoda.h"

#include <random>

namespace kolvar {

class SystemNahoda : public Nahoda {
public:
    int Random(int n) override;
    void Randomize() override;

private:
    std::mt19937 generator_;
};

} // namespace kolvar
