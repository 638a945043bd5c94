// Any bytes as a recording: the reader refuses them with its message or gives a recording that
// writes back to the same bytes, and that recording replays without a fault.
#include "TicheOkno.h"

#include "replay/NahravkaSoubor.h"
#include "replay/TPrehravac.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace kolvar;

namespace {

void Zkus(std::span<const std::uint8_t> data)
{
    Nahravka nahravka;
    try {
        nahravka = DekodujNahravku(data, "fuzz.kolvarrec");
    } catch (const ChybaNahravky& e) {
        if (std::string(e.what()).empty()) __builtin_trap();
        return;
    }
    // One way to write each recording: a reader that took anything else would let two files
    // mean the same game.
    const auto znovu = ZakodujNahravku(nahravka);
    if (!std::equal(znovu.begin(), znovu.end(), data.begin(), data.end())) __builtin_trap();
    try {
        fuzz::TicheOkno okno;
        TPrehravac prehravac(okno, nahravka, "fuzz.kolvarrec");
        prehravac.Zacni();
        for (int i = 0; i < 20000 && prehravac.Krok(); ++i) {
        }
        if (prehravac.Vysledek().Text.empty()) __builtin_trap();
    } catch (const ChybaNahravky&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Zkus({data, size});
    // The same bytes with a check sum that fits them, so that what lies behind it is fuzzed too
    // and not only refused as damaged.
    if (size >= 4) {
        std::vector<std::uint8_t> opravena(data, data + size);
        const std::uint32_t soucet = SoucetNahravky({opravena.data(), size - 4});
        for (int i = 0; i < 4; ++i)
            opravena[size - 4 + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(soucet >> (8 * i));
        Zkus(opravena);
    }
    return 0;
}
