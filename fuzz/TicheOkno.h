// The silent window, checking that every tile drawn exists.
#pragma once

#include "base/TicheOkno.h"
#include "board/Bunky.h"

namespace kolvar::fuzz {

class TicheOkno : public kolvar::TicheOkno {
public:
    void drawTile(int v, int, int) override
    {
        if (!MaDlazdici(v)) __builtin_trap(); // a tile that does not exist
    }
};

} // namespace kolvar::fuzz
