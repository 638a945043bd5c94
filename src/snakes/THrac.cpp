#include "snakes/THrac.h"

namespace kolvar {

void THrac::OvladejSe() {}

} // namespace kolvar
