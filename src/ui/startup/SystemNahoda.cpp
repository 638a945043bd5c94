#include "ui/startup/SystemNahoda.h"

#include <chrono>

namespace kolvar {

void SystemNahoda::Randomize()
{
    generator_ = std::mt19937(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace kolvar
