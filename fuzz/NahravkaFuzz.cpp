// Any bytes as a recording: the reader refuses them with its message or gives a recording that
// writes back to the same bytes, and that recording replays without a fault.
#include "TicheOkno.h"

#include "replay/NahravkaSoubor.h"
#include "replay/TPrehravac.h"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace kolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string adresar = [] {
        std::string a = "/tmp/kolvar-fuzz-rec-" + std::to_string(::getpid());
        ::mkdir(a.c_str(), 0700);
        return a;
    }();
    Nahravka nahravka;
    try {
        nahravka = DekodujNahravku({data, size}, "fuzz.kolvarrec");
    } catch (const ChybaNahravky& e) {
        if (std::string(e.what()).empty()) __builtin_trap();
        return 0;
    }
    // One way to write each recording: a reader that took anything else would let two files
    // mean the same game.
    const auto znovu = ZakodujNahravku(nahravka);
    if (znovu.size() != size || !std::equal(znovu.begin(), znovu.end(), data)) __builtin_trap();
    try {
        fuzz::TicheOkno okno;
        TPrehravac prehravac(okno, nahravka, adresar);
        prehravac.Zacni();
        for (int i = 0; i < 20000 && prehravac.Krok(); ++i) {
        }
        if (prehravac.Vysledek().Text.empty()) __builtin_trap();
    } catch (const ChybaNahravky&) {
    }
    return 0;
}
