// Small binary files (maps, the high-score table): reading exactly what is needed, and replacing
// a file so that a failure never destroys the old one. Every failure throws ChybaSouboru.
#pragma once

#include "base/ChybaSouboru.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kolvar {

enum class Pristup { Cteni, CteniZapis };
// A symbolic link under the name: followed to its file, or refused as "Přístup k souboru odepřen"
// (for a file the game keeps beside others of its own, which must never reach outside the folder).
enum class Odkaz { Sleduj, Odmitni };

// An existing regular file, opened without creating it; closed quietly when destroyed.
// Anything that is not a regular file (a directory, a pipe) is refused as "Přístup k souboru
// odepřen".
class Soubor {
public:
    Soubor(const std::string& cesta, Pristup pristup, Odkaz odkaz = Odkaz::Sleduj);
    ~Soubor();
    Soubor(const Soubor&) = delete;
    Soubor& operator=(const Soubor&) = delete;

    // The next n bytes; fewer left in the file is "Čtení za koncem souboru".
    std::vector<std::uint8_t> Precti(std::size_t n);
    // The file's length now.
    std::uint64_t Velikost() const;
    // Closes the file, reporting a failure of the close itself.
    void Zavri();

private:
    std::string cesta_;
    int fd_ = -1;
};

// The first n bytes of an existing file.
std::vector<std::uint8_t> PrectiSoubor(const std::string& cesta, std::size_t n, Pristup pristup);

// The whole of a small regular file (or of the regular file a link leads to), opened read-only
// without blocking: anything else is refused as "File access denied", a file longer than nejvic
// bytes as "File too large", and neither is read.
std::vector<std::uint8_t> PrectiCelySoubor(const std::string& cesta, std::size_t nejvic,
                                           Odkaz odkaz = Odkaz::Sleduj);

// Creates the file or replaces it with exactly these bytes. The bytes go to a temporary file in the
// same directory, which is flushed to disk and then renamed over the old file: after a failure the
// old file is whole and no temporary file is left. Only a regular file is replaced; anything else
// under the name (a pipe, a device, a directory) is refused as "Přístup k souboru odepřen" and left
// as it is. A write-protected file is not replaced either. A replaced file keeps its group and
// permissions (and its owner when root saves); a symbolic link keeps pointing at it. Where a new
// file could not keep them, or the directory takes no new file, the old file is overwritten in
// place instead. Temporary files of saves killed long ago are removed from the directory first.
// With Odkaz::Odmitni a link under the name is refused and nothing it leads to is written.
void ZapisSoubor(const std::string& cesta, std::span<const std::uint8_t> data,
                 Odkaz odkaz = Odkaz::Sleduj);

} // namespace kolvar
