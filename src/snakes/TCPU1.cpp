#include "snakes/TCPU1.h"

namespace kolvar {

void TCPU1::OvladejSe() {}

} // namespace kolvar
