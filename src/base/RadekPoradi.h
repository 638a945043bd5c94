// One line of the standings at the end of a game of several players.
#pragma once

#include <cstdint>
#include <string>

namespace kolvar {

struct RadekPoradi {
    int Hrac = 0; // 0-3: whose colour the line's square takes
    std::int32_t Body = 0;
    std::string Text; // "1. Hráč 2 — 721"
};

} // namespace kolvar
