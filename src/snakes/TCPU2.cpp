#include "snakes/TCPU2.h"

namespace kolvar {

void TCPU2::OvladejSe() {}

} // namespace kolvar
