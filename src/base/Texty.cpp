/*
 * Cuts short texts to a length, counting either UTF-8 characters by their lead bytes or plain
 * bytes.
 */
#include "base/Texty.h"

namespace kolvar {

std::string OrizniZnaky(std::string_view text, std::size_t n)
{
    std::size_t znaku = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool pokracovaci = (c & 0xC0) == 0x80;
        // Cuts at the lead byte of character n+1, so the last kept character keeps all its
        // continuation bytes.
        if (!pokracovaci && znaku++ == n) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string OrizniBajty(std::string_view text, std::size_t n)
{
    return std::string(text.substr(0, n));
}

} // namespace kolvar
