// Translates a Qt key to the virtual-key numbering the game's key queue speaks.
#pragma once

#include <cstdint>

namespace kolvar {

// Arrows 37 left, 38 up, 39 right, 40 down; letters and digits their upper-case ASCII code;
// any other key a non-zero code outside 37-40.
std::uint16_t KodKlavesy(int qtKey);

} // namespace kolvar
