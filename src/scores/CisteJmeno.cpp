#include "scores/CisteJmeno.h"

#include <cstdint>

namespace kolvar {

namespace {

// The length of the UTF-8 sequence at i to leave out; 0 to keep its byte.
std::size_t Vynechat(std::string_view s, std::size_t i)
{
    auto b = [&](std::size_t k) { return i + k < s.size() ? std::uint8_t(s[i + k]) : 0; };
    const std::uint8_t c = b(0);
    if (c < 0x20 || c == 0x7F) return 1;
    if (c == 0xC2 && b(1) >= 0x80 && b(1) <= 0x9F) return 2; // C1: U+0080–U+009F
    if (c == 0xD8 && b(1) == 0x9C) return 2;                 // U+061C
    if (c == 0xE2 && b(1) == 0x80 &&
        (b(2) == 0x8E || b(2) == 0x8F || (b(2) >= 0xAA && b(2) <= 0xAE)))
        return 3; // U+200E/F, U+202A–U+202E
    if (c == 0xE2 && b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9) return 3; // U+2066–U+2069
    return 0;
}

} // namespace

std::string CisteJmeno(std::string_view jmeno)
{
    std::string ciste;
    ciste.reserve(jmeno.size());
    for (std::size_t i = 0; i < jmeno.size();) {
        if (const std::size_t n = Vynechat(jmeno, i)) {
            i += n;
        } else {
            ciste += jmeno[i++];
        }
    }
    return ciste;
}

} // namespace kolvar
