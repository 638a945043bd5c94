// The recording file (.kolvarrec, described in docs/replay-format.md): writing it, and reading it
// as hostile input.
#pragma once

#include "base/Soubor.h"
#include "replay/Nahravka.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolvar {

// A file that is no usable recording; what() is the text for the player, naming the file.
class ChybaNahravky : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The recording file's extension, with its dot.
inline constexpr const char* PriponaNahravky = ".kolvarrec";
// No recording is longer: more than days of play.
inline constexpr std::size_t NejvetsiNahravka = 4u << 20;

std::vector<std::uint8_t> ZakodujNahravku(const Nahravka& nahravka);
// The check sum that ends a recording (CRC-32), over the bytes before it.
std::uint32_t SoucetNahravky(std::span<const std::uint8_t> data);
// Throws ChybaNahravky, naming the file as jmeno, for anything but a whole, checked recording.
Nahravka DekodujNahravku(std::span<const std::uint8_t> data, const std::string& jmeno);

// Saves the recording whole or not at all (a temporary file renamed over the old one); a
// failure throws ChybaSouboru. odkaz: whether a link under the name is followed.
void UlozNahravku(const std::string& cesta, const Nahravka& nahravka, Odkaz odkaz = Odkaz::Sleduj);
// Reads a regular file of at most NejvetsiNahravka bytes; any failure throws ChybaNahravky.
Nahravka NactiNahravku(const std::string& cesta);

} // namespace kolvar
