// The game's one random source, injectable so that tests can script every draw.
#pragma once

namespace kolvar {

class Nahoda {
public:
    virtual ~Nahoda() = default;
    // A uniform integer 0 <= r < n.
    virtual int Random(int n) = 0;
    // Seeds the generator from the clock.
    virtual void Randomize() = 0;
};

} // namespace kolvar
