// Any bytes as a map file: the load ends with a clean board of walls and a bordered edge.
#include "TicheOkno.h"

#include "board/TMapa.h"

#include <cstdio>
#include <string>

#include <unistd.h>

using namespace kolvar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string soubor = "/tmp/kolvar-fuzz-" + std::to_string(::getpid()) + ".map";
    if (FILE* f = std::fopen(soubor.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    fuzz::TicheOkno okno;
    TMapa mapa(okno);
    mapa.Load(soubor);
    for (int x = 0; x < SIRKA; ++x)
        for (int y = 0; y < VYSKA; ++y) {
            const bool okraj = x == 0 || y == 0 || x == SIRKA - 1 || y == VYSKA - 1;
            if (mapa.Data(x, y) > 7 || (okraj && mapa.Data(x, y) != 1)) __builtin_trap();
        }
    if (mapa.DalsiMapa.size() > 255) __builtin_trap();
    if ((size < 2612) != (okno.chyby.size() == 1))
        __builtin_trap(); // short files, and only they, fail
    return 0;
}
