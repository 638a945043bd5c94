#include "base/VykreslenaHudba.h"

#include <cstdint>
#include <cstdio>

namespace kolvar {

std::string VykreslenaHudba(const std::string& midiSoubor, std::string_view data)
{
    // FNV-1a over the bytes, and the size: it tells the game's file from a replaced one, it is
    // no protection against a forgery, nor needs to be.
    std::uint64_t otisk = 14695981039346656037ull;
    for (const char c : data) otisk = (otisk ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    otisk ^= data.size();
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(otisk));
    const auto lomitko = midiSoubor.rfind('/');
    const auto tecka = midiSoubor.rfind('.');
    const bool pripona =
        tecka != std::string::npos && (lomitko == std::string::npos || tecka > lomitko);
    return midiSoubor.substr(0, pripona ? tecka : std::string::npos) + "-" + hex + ".flac";
}

} // namespace kolvar
