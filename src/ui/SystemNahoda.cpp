/*
 * Draws uniform integers from a Mersenne twister that Randomize seeds from the system clock.
 */
#include "ui/SystemNahoda.h"

#include <chrono>

namespace kolvar {

int SystemNahoda::Random(int n)
{
    // A non-positive n gives 0, as the range 0..n-1 would be empty.
    if (n <= 0) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void SystemNahoda::Randomize()
{
    generator_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace kolvar
