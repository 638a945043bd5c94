// Names in KOLVAR.TOP are Windows-1250 bytes; everywhere else the game speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kolvar {

// Every byte becomes its character; the five bytes the code page leaves undefined show as '?'.
std::string Win1250NaUtf8(std::string_view bajty);

// One byte per character; a character the code page lacks, or a broken UTF-8 sequence, is '?'.
std::string Utf8NaWin1250(std::string_view text);

} // namespace kolvar
