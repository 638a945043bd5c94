// The standings at the end of a game of several players: one line a player, best score first.
#pragma once

#include "base/RadekPoradi.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kolvar {

// The players' points (player 1's first) in score order; equal scores share a place and keep the
// players' order.
std::vector<RadekPoradi> Poradi(std::span<const std::int32_t> body);

// Who won: the best player, or a draw when the best score is shared.
std::string NadpisPoradi(const std::vector<RadekPoradi>& poradi);

} // namespace kolvar
