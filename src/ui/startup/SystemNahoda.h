// The game's random source for real play: founded on the clock, so every run plays differently.
#pragma once

#include "base/MtNahoda.h"

namespace kolvar {

class SystemNahoda : public MtNahoda {
public:
    void Randomize() override;
};

} // namespace kolvar
