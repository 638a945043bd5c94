#include "snakes/TCPU3.h"

namespace kolvar {

void TCPU3::OvladejSe() {}

} // namespace kolvar
