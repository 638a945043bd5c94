// Computer snake that runs straight until blocked, then takes the last free direction.
#pragma once

#include "snakes/THad.h"

namespace kolvar {

class TCPU2 : public THad {
public:
    using THad::THad;
    void OvladejSe() override;
};

} // namespace kolvar
