// The game's one random source, injectable so that tests can script every draw.
#pragma once

#include <cstdint>
#include <vector>

namespace kolvar {

class Nahoda {
public:
    virtual ~Nahoda() = default;
    // A uniform integer 0 <= r < n.
    virtual int Random(int n) = 0;
    // Seeds the generator from the clock.
    virtual void Randomize() = 0;
    // The generator's whole state, its starting value first, so that a recorded game can be played again
    // from where it started; empty for a source that cannot be restored (a scripted one).
    virtual std::vector<std::uint32_t> Stav() const { return {}; }
    // Takes back a state given by Stav; false, and the source as it was, for one it cannot use.
    virtual bool ObnovStav(const std::vector<std::uint32_t>&) { return false; }
};

} // namespace kolvar
