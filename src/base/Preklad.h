// The texts the player sees, in the player's language. Czech is the game's own language: every
// text is written here in Czech, and a catalogue that the window layer installs turns it into
// the chosen one. Without a catalogue (the rules' own tests, tools) the Czech text is shown.
//
// Tr has the shape of the toolkit's translate(), so the translation tools read the calls as
// theirs (lupdate -tr-function-alias translate+=Tr): the context and the text must be literals.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kolvar {

// kontext, Czech text, disambiguation (may be null), count for plural forms or -1.
using Katalog = std::function<std::string(const char*, const char*, const char*, int)>;

// Installs the catalogue; an empty one brings back the Czech texts.
void NastavKatalog(Katalog katalog);

// The text in the chosen language. With n >= 0 the text has plural forms and "%n" stands for n.
std::string Tr(const char* kontext, const char* text, const char* poznamka = nullptr, int n = -1);

// The pattern with %1, %2, ... replaced by the arguments in order of their numbers.
std::string Arg(std::string_view vzor, std::initializer_list<std::string_view> hodnoty);

// The Czech text of Tr without a catalogue: the text itself, or its Czech plural form for n.
std::string CeskyText(const char* text, int n);

} // namespace kolvar
