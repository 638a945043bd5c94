// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace kolvar::test {

// Owns one directory for its whole lifetime; copying is deleted because two owners would both
// remove the same tree.
class DocasnyAdresar {
public:
    DocasnyAdresar()
    {
        std::string sablona = (std::filesystem::temp_directory_path() / "kolvar-XXXXXX").string();
        // mkdtemp overwrites the six trailing X characters of the buffer in place, so sablona must
        // be a mutable std::string whose data() is writable; the returned pointer names that same
        // buffer.
        cesta_ = ::mkdtemp(sablona.data());
    }
    ~DocasnyAdresar()
    {
        std::error_code chyba;
        // Gives the owner full rights on the directory before removal, so a test that took them
        // away does not leave it undeletable; errors land in chyba, so the destructor never
        // throws.
        std::filesystem::permissions(cesta_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, chyba);
        std::filesystem::remove_all(cesta_, chyba);
    }
    DocasnyAdresar(const DocasnyAdresar&) = delete;
    DocasnyAdresar& operator=(const DocasnyAdresar&) = delete;

    // The directory with a trailing slash, as the game keeps its program directory.
    std::string Cesta() const { return cesta_.string() + "/"; }
    std::string operator/(const std::string& jmeno) const { return Cesta() + jmeno; }

    void Zapis(const std::string& jmeno, const std::vector<unsigned char>& data) const
    {
        // A nested name such as "jinde/X.MAP" needs its subdirectory made first; an existing file
        // is truncated.
        std::ofstream f(cesta_ / jmeno, std::ios::binary);
        f.write(reinterpret_cast<const char*>(data.data()),
                static_cast<std::streamsize>(data.size()));
    }
    std::vector<unsigned char> Precti(const std::string& jmeno) const
    {
        return PrectiCestu((cesta_ / jmeno).string());
    }
    static std::vector<unsigned char> PrectiCestu(const std::string& cesta)
    {
        std::ifstream f(cesta, std::ios::binary);
        // A file that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path cesta_;
};

} // namespace kolvar::test
