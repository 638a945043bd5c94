// Names in KOLVAR.TOP are Windows-1250 bytes; everywhere else the game speaks UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kolvar {

// Every byte becomes its character; the five bytes the code page leaves undefined show as '?'.
std::string Win1250NaUtf8(std::string_view bajty);

// One byte per character. A letter the code page lacks becomes its nearest letters, as
// PrepisNa1250 gives them; any other character it lacks, or a broken UTF-8 sequence, is '?'.
std::string Utf8NaWin1250(std::string_view text);

// The text as the code page keeps it, in UTF-8: letters it lacks lose their accents (ñ → n,
// ǘ → ü) or become their usual spelling (ø → o, æ → ae, þ → th), a letter and a combining
// accent become one letter where the code page has it (c + ˇ → č), other marks are dropped, and
// anything else it lacks is '?'. Win1250NaUtf8(Utf8NaWin1250(t)) == PrepisNa1250(t).
std::string PrepisNa1250(std::string_view text);

} // namespace kolvar
