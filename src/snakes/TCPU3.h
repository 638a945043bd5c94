// Computer snake that weighs the free straight run in each direction.
#pragma once

#include "snakes/THad.h"

namespace kolvar {

class TCPU3 : public THad {
public:
    using THad::THad;
    void OvladejSe() override;
};

} // namespace kolvar
