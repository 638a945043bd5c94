#include "board/TMapa.h"

namespace kolvar {

// Map files arrive with the map-file issue.
void TMapa::Load(const std::string&) {}
void TMapa::Save(const std::string&) {}

} // namespace kolvar
