/*
 * Reads and replaces the table file through POSIX calls and turns errno values into the texts
 * shown for failures. A read opens the file for writing as well and refuses one without any write
 * bit. A write goes to a sibling file with a name of its own, which is written, flushed, closed
 * and renamed over the target. Two guards, Popisovac and DocasnySoubor, close the descriptor and
 * remove the temporary file on any path that throws.
 */
#include "scores/SouborTabulky.h"

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvar::soubor_tabulky {

namespace {

[[noreturn]] void Selhani(int chyba, const std::string& cesta)
{
    throw std::runtime_error(TextChyby(chyba, cesta));
}

std::string AdresarCesty(const std::string& cesta)
{
    // "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
    const auto konec = cesta.rfind('/');
    if (konec == std::string::npos) return ".";
    return konec == 0 ? "/" : cesta.substr(0, konec);
}

bool BezPravaZapisu(const struct stat& st)
{
    // Only a regular file with no owner, group or other write bit counts. Folders and devices are
    // left for open() or rename() to refuse.
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Closes on leaving the scope unless the descriptor was closed explicitly (and checked) before.
class Popisovac {
public:
    explicit Popisovac(int fd) : fd_(fd) {}
    ~Popisovac()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Popisovac(const Popisovac&) = delete;
    Popisovac& operator=(const Popisovac&) = delete;
    int fd() const { return fd_; }
    // close() reports the failures of a delayed write; the descriptor is gone either way.
    int Zavri()
    {
        const int vysledek = ::close(fd_);
        // Reset even when close fails. Otherwise the destructor would close the number again,
        // possibly a descriptor reused in the meantime.
        fd_ = -1;
        return vysledek;
    }

private:
    int fd_;
};

// Removes the temporary file unless it was renamed into place (jmeno cleared).
struct DocasnySoubor {
    std::string jmeno;
    DocasnySoubor() = default;
    DocasnySoubor(const DocasnySoubor&) = delete;
    DocasnySoubor& operator=(const DocasnySoubor&) = delete;
    ~DocasnySoubor()
    {
        if (!jmeno.empty()) ::unlink(jmeno.c_str());
    }
};

} // namespace

std::string TextChyby(int chyba, const std::string& cesta)
{
    switch (chyba) {
    case ENOENT: {
        struct stat st{};
        // A missing file in an existing folder is "File not found"; a missing folder makes the
        // path itself invalid.
        const bool adresarJe = ::stat(AdresarCesty(cesta).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        return adresarJe ? "File not found" : "Invalid filename";
    }
    case ENOTDIR:
    case ENAMETOOLONG:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(chyba);
    }
}

std::vector<std::uint8_t> PrectiZacatek(const std::string& cesta, std::size_t n)
{
    Popisovac soubor(::open(cesta.c_str(), O_RDWR | O_CLOEXEC));
    if (soubor.fd() < 0) Selhani(errno, cesta);
    struct stat st{};
    if (::fstat(soubor.fd(), &st) != 0) Selhani(errno, cesta);
    // Root's open() succeeds despite missing permission bits, so the bits are checked here as
    // well.
    if (BezPravaZapisu(st)) Selhani(EACCES, cesta);

    std::vector<std::uint8_t> data(n);
    std::size_t precteno = 0;
    while (precteno < n) {
        const ssize_t kus = ::read(soubor.fd(), data.data() + precteno, n - precteno);
        if (kus < 0 && errno == EINTR) continue;
        if (kus < 0) Selhani(errno, cesta);
        // The file ended before n bytes.
        if (kus == 0) throw std::runtime_error("Read beyond end of file");
        precteno += static_cast<std::size_t>(kus);
    }
    if (soubor.Zavri() != 0) Selhani(errno, cesta);
    return data;
}

void ZapisBezpecne(const std::string& cesta, std::span<const std::uint8_t> data)
{
    struct stat stary{};
    const bool existuje = ::stat(cesta.c_str(), &stary) == 0;
    if (existuje && BezPravaZapisu(stary)) Selhani(EACCES, cesta);

    // A name of our own with O_EXCL rather than mkstemp: the new file gets the usual
    // permissions (0666 less the umask), not 0600.
    DocasnySoubor docasny;
    int fd = -1;
    // The names tried run from cesta.novy-<pid>-0 to -99. An existing name moves on to the next
    // number; any other error, or a collision at 99, fails.
    for (int pokus = 0; fd < 0; ++pokus) {
        docasny.jmeno = cesta + ".novy-" + std::to_string(::getpid()) + "-" + std::to_string(pokus);
        fd = ::open(docasny.jmeno.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || pokus == 99)) {
            // Cleared before throwing, so the guard does not unlink a file this call did not
            // create.
            docasny.jmeno.clear();
            Selhani(errno, cesta);
        }
    }
    Popisovac soubor(fd);

    // The old file keeps its permissions.
    if (existuje && ::fchmod(soubor.fd(), stary.st_mode & 07777) != 0) Selhani(errno, cesta);
    std::size_t zapsano = 0;
    while (zapsano < data.size()) {
        const ssize_t kus = ::write(soubor.fd(), data.data() + zapsano, data.size() - zapsano);
        if (kus < 0 && errno == EINTR) continue;
        if (kus < 0) Selhani(errno, cesta);
        // A write of zero bytes is taken as a full disk, which also ends the loop.
        if (kus == 0) Selhani(ENOSPC, cesta);
        zapsano += static_cast<std::size_t>(kus);
    }
    // The data reaches the disk before the rename, so a crash cannot leave an empty or partial
    // file under the target's name.
    if (::fsync(soubor.fd()) != 0) Selhani(errno, cesta);
    if (soubor.Zavri() != 0) Selhani(errno, cesta);
    if (::rename(docasny.jmeno.c_str(), cesta.c_str()) != 0) Selhani(errno, cesta);
    // The file now lives under cesta; clearing the name keeps the guard from deleting it.
    docasny.jmeno.clear();

    // Make the rename itself last; a failure here no longer endangers either file.
    const int adresar = ::open(AdresarCesty(cesta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failures are ignored here: both the old and the new contents are already safe.
    if (adresar >= 0) {
        ::fsync(adresar);
        ::close(adresar);
    }
}

} // namespace kolvar::soubor_tabulky
