// The file operations of KOLVAR.TOP. They throw std::runtime_error carrying the failure's text
// ("File not found", "File access denied", "Disk full", "I/O error n", ...).
//
// Kept to the scores for now; the map file needs the same errno texts and the same safe write,
// so both are meant to end up in one shared place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kolvar::soubor_tabulky {

// The first n bytes of an existing file, opened for reading AND writing: like the read-only
// attribute of the original platform, a file without any write permission bit fails with
// "File access denied", also for root. A shorter file fails with "Read beyond end of file".
std::vector<std::uint8_t> PrectiZacatek(const std::string& cesta, std::size_t n);

// Replaces the file by data through a temporary file in the same directory, flushed and then
// renamed over it: when anything fails, the old file is still whole and no temporary is left.
// A file without write permission bits is not replaced ("File access denied").
void ZapisBezpecne(const std::string& cesta, std::span<const std::uint8_t> data);

// The failure text of an errno value for the file at cesta.
std::string TextChyby(int chyba, const std::string& cesta);

} // namespace kolvar::soubor_tabulky
