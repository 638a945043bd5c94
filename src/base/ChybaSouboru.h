// A failed file operation, carrying the text the player sees, and the texts of the platform's
// file failures.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kolvar {

// what() is the failure's text alone, e.g. "File not found"; the caller adds the file name.
class ChybaSouboru : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of system error number cislo met while working on the file cesta: "File not found"
// (or "Invalid filename" when the directory part of cesta does not exist), "Too many open files",
// "File access denied", "Disk full" or "I/O error n".
std::string TextChyby(int cislo, std::string_view cesta);

// The detail text of an error box about a file: text + "  (" + jmeno + ")", cut to 255 characters.
std::string TextChybySouboru(std::string_view text, std::string_view jmeno);

} // namespace kolvar
