/*
 * Randomize hands the system clock's current tick count to Zaloz.
 */
#include "ui/startup/SystemNahoda.h"

#include <chrono>

namespace kolvar {

void SystemNahoda::Randomize()
{
    // Only the count's low 32 bits survive the cast.
    Zaloz(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace kolvar
