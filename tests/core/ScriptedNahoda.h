// A random source for tests: returns the given values in order and records every n asked.
#pragma once

#include "base/Nahoda.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolvar::test {

class ScriptedNahoda : public Nahoda {
public:
    std::deque<int> hodnoty; // the next draws
    std::vector<int> dotazy; // every n asked, in order
    bool naseto = false;     // Randomize was called
    // When the script runs out: fail loudly, or answer 0.
    bool nulyPoKonci = false;

    void Pridej(std::initializer_list<int> h) { hodnoty.insert(hodnoty.end(), h); }

    int Random(int n) override
    {
        dotazy.push_back(n);
        if (hodnoty.empty()) {
            if (nulyPoKonci) return 0;
            throw std::logic_error("ScriptedNahoda: no value left for Random(" + std::to_string(n) +
                                   ")");
        }
        const int r = hodnoty.front();
        hodnoty.pop_front();
        if (r < 0 || r >= n)
            throw std::logic_error("ScriptedNahoda: " + std::to_string(r) + " is outside Random(" +
                                   std::to_string(n) + ")");
        return r;
    }
    void Randomize() override { naseto = true; }
};

} // namespace kolvar::test
