// A player's name as it may be shown and stored: without control characters, which a terminal
// or a table would act on, and without the marks that reorder text around them.
#pragma once

#include <string>
#include <string_view>

namespace kolvar {

// The name (UTF-8) without C0 and C1 control characters (and DEL), the bidirectional
// embeddings, overrides and isolates (U+202A–U+202E, U+2066–U+2069) and the direction marks
// (U+200E, U+200F, U+061C). Every other byte stays as it was.
std::string CisteJmeno(std::string_view jmeno);

} // namespace kolvar
