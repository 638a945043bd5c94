// Any bytes as KOLVAR.TOP: the best-players dialog reads and formats them without a fault.
#include "TicheOkno.h"

#include "scores/TTopForm.h"

#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace kolvar;

// Writes each input as KOLVAR.TOP into a folder of this process, lets the best-players dialog read
// it through the tile-checking silent window, and traps on any row with empty or over-11-character
// points, a month outside 1–12 or a day outside 1–31.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Made once per process, so every input overwrites the same file there.
    static const std::string adresar = [] {
        std::string a = "/tmp/kolvar-fuzz-top-" + std::to_string(::getpid()) + "/";
        ::mkdir(a.c_str(), 0700);
        return a;
    }();
    if (FILE* f = std::fopen((adresar + "KOLVAR.TOP").c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    fuzz::TicheOkno okno;
    TTopForm top(okno, adresar);
    const auto radky = top.FormShow();
    for (const auto& r : radky) {
        if (r.Body.empty() || r.Body.size() > 11) __builtin_trap();
        if (r.Datum &&
            (r.Datum->mesic < 1 || r.Datum->mesic > 12 || r.Datum->den < 1 || r.Datum->den > 31))
            __builtin_trap();
    }
    return 0;
}
