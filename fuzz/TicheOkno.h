// The silent window, checking that every tile drawn exists.
#pragma once

#include "base/TicheOkno.h"

namespace kolvar::fuzz {

class TicheOkno : public kolvar::TicheOkno {
public:
    void drawTile(int v, int, int) override
    {
        if (v < 0 || v > 120) __builtin_trap(); // a tile that does not exist
    }
};

} // namespace kolvar::fuzz
