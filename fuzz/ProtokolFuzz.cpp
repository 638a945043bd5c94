// Any bytes as a network message: the decoder refuses them or gives a message that encodes back
// to the same bytes, so that no two byte strings mean the same message.
#include "net/Protokol.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto zprava = kolvar::net::Dekoduj({data, size});
    if (!zprava) return 0;
    const auto znovu = kolvar::net::Zakoduj(*zprava);
    if (!std::equal(znovu.begin(), znovu.end(), data, data + size)) __builtin_trap();
    return 0;
}
