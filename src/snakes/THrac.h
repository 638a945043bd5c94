// The player's snake: one key from the queue per tick, arrows turn it.
#pragma once

#include "snakes/THad.h"

namespace kolvar {

class THrac : public THad {
public:
    using THad::THad;
    void OvladejSe() override;
};

} // namespace kolvar
