// Small text helpers for the game's short strings (at most 255 characters or bytes).
#pragma once

#include <string>
#include <string_view>

namespace kolvar {

// The first n characters of a UTF-8 text; a character is never split.
std::string OrizniZnaky(std::string_view text, std::size_t n);

// The first n bytes: file names are bytes and are cut as such.
std::string OrizniBajty(std::string_view text, std::size_t n);

} // namespace kolvar
