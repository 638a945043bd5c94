// Silent players and a seeded random source, so that benchmarks measure the rules alone.
#pragma once

#include "game/Nahoda.h"
#include "game/TicheOkno.h"
#include "game/TichyPrehravac.h"

#include <random>

namespace kolvar::bench {

class MtNahoda : public Nahoda {
public:
    explicit MtNahoda(unsigned seed = 1) : generator_(seed) {}
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }
    void Randomize() override {}

private:
    std::mt19937 generator_;
};

} // namespace kolvar::bench
