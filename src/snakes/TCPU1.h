// Computer snake that weighs the free space behind each neighbour with a flood fill.
#pragma once

#include "snakes/THad.h"

namespace kolvar {

class TCPU1 : public THad {
public:
    using THad::THad;
    void OvladejSe() override;
};

} // namespace kolvar
