// Any bytes as a MIDI file: the length reader answers without a crash, and its answer is a
// length or the sign of an unreadable file, never a NaN.
#include "base/DelkaMidi.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace kolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const double sekund = DelkaMidi(std::string_view(reinterpret_cast<const char*>(data), size));
    if (std::isnan(sekund)) __builtin_trap();
    // The reader needs a header and one track before it can give a length.
    if (size < 22 && sekund >= 0) __builtin_trap();
    return 0;
}
