#include "base/Soubor.h"
#include "base/Preklad.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvar {

namespace {

[[noreturn]] void Selhani(int cislo, const std::string& cesta)
{
    const std::string text = TextChyby(cislo, cesta);
    // ENOENT in a folder that is not there reads "Neplatné jméno souboru": no plain "not found".
    const bool nenalezen = cislo == ENOENT && text == Tr("ChybaSouboru", "Soubor nenalezen");
    throw ChybaSouboru(text, nenalezen ? DruhChyby::Nenalezen : DruhChyby::Jina);
}

// The directory part of a path with its trailing slash, empty for a bare name.
std::string Adresar(const std::string& cesta)
{
    const auto lomitko = cesta.rfind('/');
    return lomitko == std::string::npos ? std::string() : cesta.substr(0, lomitko + 1);
}

// The temporary files of saves: this prefix and six letters or digits, as mkostemp makes them.
constexpr std::string_view PredponaDocasneho = ".kolvar-";

bool JeDocasny(std::string_view jmeno)
{
    if (jmeno.size() != PredponaDocasneho.size() + 6 || !jmeno.starts_with(PredponaDocasneho))
        return false;
    return std::all_of(jmeno.begin() + PredponaDocasneho.size(), jmeno.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A save killed half-way leaves its temporary file behind. Older than a minute it belongs to no
// save in progress. Only our own regular files go, looked at without following a link, so that
// nothing else in the folder can be hit.
void UklidDocasne(const std::string& adresar)
{
    const int fd =
        ::open(adresar.empty() ? "." : adresar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* slozka = ::fdopendir(fd);
    if (!slozka) {
        ::close(fd);
        return;
    }
    timespec ted{};
    ::clock_gettime(CLOCK_REALTIME, &ted);
    while (const dirent* polozka = ::readdir(slozka)) {
        if (!JeDocasny(polozka->d_name)) continue;
        struct stat st {};
        if (::fstatat(fd, polozka->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (ted.tv_sec - st.st_mtim.tv_sec <= 60) continue;
        ::unlinkat(fd, polozka->d_name, 0);
    }
    ::closedir(slozka);
}

// The temporary file of a save: removed again unless it was renamed into place.
class DocasnySoubor {
public:
    explicit DocasnySoubor(const std::string& adresar)
        : cesta_(adresar + std::string(PredponaDocasneho) + "XXXXXX")
    {
        fd_ = ::mkostemp(cesta_.data(), O_CLOEXEC);
        vytvoren_ = fd_ >= 0;
    }
    ~DocasnySoubor()
    {
        if (fd_ >= 0) ::close(fd_);
        if (vytvoren_ && !prejmenovan_) ::unlink(cesta_.c_str());
    }
    DocasnySoubor(const DocasnySoubor&) = delete;
    DocasnySoubor& operator=(const DocasnySoubor&) = delete;

    bool Otevren() const { return vytvoren_; }
    int fd() const { return fd_; }
    const std::string& Cesta() const { return cesta_; }
    int Zavri()
    {
        const int vysledek = ::close(fd_);
        fd_ = -1;
        return vysledek;
    }
    void Prejmenovan() { prejmenovan_ = true; }

private:
    std::string cesta_;
    int fd_ = -1;
    bool vytvoren_ = false;
    bool prejmenovan_ = false;
};

// An open descriptor, closed quietly when destroyed.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd() const { return fd_; }
    int Zavri()
    {
        const int vysledek = ::close(fd_);
        fd_ = -1;
        return vysledek;
    }

private:
    int fd_;
};

// The read-only attribute of the original platform: a file without any write permission bit is
// neither opened for writing nor replaced. Read from the bits, so that it holds for root too.
bool MaPravoZapisu(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

mode_t VychoziPrava()
{
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
}

// All of data at the descriptor's position; a short write is a full disk.
void ZapisVse(int fd, std::span<const std::uint8_t> data, const std::string& cesta)
{
    std::size_t zapsano = 0;
    while (zapsano < data.size()) {
        const ssize_t r = ::write(fd, data.data() + zapsano, data.size() - zapsano);
        if (r < 0 && errno == EINTR) continue;
        // Fewer bytes written than asked for: the platform calls that a full disk.
        if (r <= 0 && zapsano > 0) throw ChybaSouboru(Tr("ChybaSouboru", "Disk je plný"));
        if (r < 0) Selhani(errno, cesta);
        if (r == 0) throw ChybaSouboru(Tr("ChybaSouboru", "Disk je plný"));
        zapsano += static_cast<std::size_t>(r);
    }
}

// Gives the temporary file the old file's owner (root only), group and permission bits; false
// when the result would differ from the old file in any of them.
bool PrevezmiVlastnosti(int fd, const struct stat& stary)
{
    const uid_t vlastnik = ::geteuid() == 0 ? stary.st_uid : static_cast<uid_t>(-1);
    if (::fchown(fd, vlastnik, stary.st_gid) != 0) return false;
    if (::fchmod(fd, stary.st_mode & 07777) != 0) return false;
    // The kernel may quietly drop the set-group-ID bit; compare what really came out.
    struct stat novy {};
    if (::fstat(fd, &novy) != 0) return false;
    return novy.st_uid == stary.st_uid && novy.st_gid == stary.st_gid &&
           (novy.st_mode & 07777) == (stary.st_mode & 07777);
}

// The way of the old format: the same file overwritten from its start, then cut to the new
// length. A failure half-way may leave it damaged, so this is only the way out when no
// replacement could keep what the file is.
void ZapisNaMiste(int fd, std::span<const std::uint8_t> data, const std::string& cesta)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) Selhani(errno, cesta);
    ZapisVse(fd, data, cesta);
    if (::ftruncate(fd, static_cast<off_t>(data.size())) != 0) Selhani(errno, cesta);
    if (::fsync(fd) != 0) Selhani(errno, cesta);
}

void SynchronizujAdresar(const std::string& adresar)
{
    const int fd =
        ::open(adresar.empty() ? "." : adresar.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Soubor::Soubor(const std::string& cesta, Pristup pristup, Odkaz odkaz) : cesta_(cesta)
{
    const bool sleduj = odkaz == Odkaz::Sleduj;
    const int rezim = (pristup == Pristup::Cteni ? O_RDONLY : O_RDWR) | (sleduj ? 0 : O_NOFOLLOW);
    // A device is not even opened: opening one may act on it.
    struct stat pred {};
    if ((sleduj ? ::stat(cesta.c_str(), &pred) : ::lstat(cesta.c_str(), &pred)) != 0)
        Selhani(errno, cesta_);
    if (!S_ISREG(pred.st_mode)) Selhani(EACCES, cesta_);
    // Non-blocking only so that opening a pipe cannot hang; such a file is refused below.
    fd_ = ::open(cesta.c_str(), rezim | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) Selhani(errno == ELOOP ? EACCES : errno, cesta_);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Selhani(errno, cesta_);
    if (!S_ISREG(st.st_mode)) Selhani(EACCES, cesta_);
    if (pristup == Pristup::CteniZapis && !MaPravoZapisu(st)) Selhani(EACCES, cesta_);
}

Soubor::~Soubor()
{
    if (fd_ >= 0) ::close(fd_);
}

std::vector<std::uint8_t> Soubor::Precti(std::size_t n)
{
    std::vector<std::uint8_t> data(n);
    std::size_t precteno = 0;
    while (precteno < n) {
        const ssize_t r = ::read(fd_, data.data() + precteno, n - precteno);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) Selhani(errno, cesta_);
        if (r == 0)
            throw ChybaSouboru(Tr("ChybaSouboru", "Čtení za koncem souboru"),
                               DruhChyby::KratkyObsah);
        precteno += static_cast<std::size_t>(r);
    }
    return data;
}

std::uint64_t Soubor::Velikost() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Selhani(errno, cesta_);
    return static_cast<std::uint64_t>(st.st_size);
}

void Soubor::Zavri()
{
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) Selhani(errno, cesta_);
}

std::vector<std::uint8_t> PrectiSoubor(const std::string& cesta, std::size_t n, Pristup pristup)
{
    Soubor soubor(cesta, pristup);
    auto data = soubor.Precti(n);
    soubor.Zavri();
    return data;
}

std::vector<std::uint8_t> PrectiCelySoubor(const std::string& cesta, std::size_t nejvic,
                                           Odkaz odkaz)
{
    Soubor soubor(cesta, Pristup::Cteni, odkaz);
    const std::uint64_t velikost = soubor.Velikost();
    if (velikost > nejvic) throw ChybaSouboru(Tr("ChybaSouboru", "Soubor je příliš velký"));
    auto data = soubor.Precti(static_cast<std::size_t>(velikost));
    soubor.Zavri();
    return data;
}

void ZapisSoubor(const std::string& cesta, std::span<const std::uint8_t> data, Odkaz odkaz)
{
    // Through a symbolic link the file it points at is replaced, and the link stays. A link that
    // leads nowhere is replaced itself, as a missing file is created.
    std::string cil = cesta;
    bool odkazNikam = false;
    struct stat st {};
    if (::lstat(cesta.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (odkaz == Odkaz::Odmitni) Selhani(EACCES, cesta);
        if (char* skutecna = ::realpath(cesta.c_str(), nullptr)) {
            cil = skutecna;
            std::free(skutecna);
        } else if (errno == ENOENT) {
            odkazNikam = true;
        } else {
            Selhani(errno, cesta);
        }
    }
    const std::string adresar = Adresar(cil);
    UklidDocasne(adresar);

    // Only a regular file is ever written to or replaced: a pipe, a device, a socket or a
    // directory under the name stays as it is. Checked before the open, which could block on a
    // pipe or act on a device, and again on what was opened.
    const bool existuje = !odkazNikam && ::lstat(cil.c_str(), &st) == 0;
    if (!existuje && !odkazNikam && errno != ENOENT) Selhani(errno, cesta);
    if (existuje) {
        if (S_ISDIR(st.st_mode)) Selhani(EISDIR, cesta);
        if (!S_ISREG(st.st_mode)) Selhani(EACCES, cesta);
        // The old way of saving truncated the file and so respected its write protection.
        if (!MaPravoZapisu(st)) Selhani(EACCES, cesta);
    }
    Deskriptor stary(
        existuje ? ::open(cil.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)
                 : -1);
    if (existuje) {
        if (stary.fd() < 0) Selhani(errno, cesta);
        struct stat otevreny {};
        if (::fstat(stary.fd(), &otevreny) != 0) Selhani(errno, cesta);
        if (!S_ISREG(otevreny.st_mode) || otevreny.st_ino != st.st_ino ||
            otevreny.st_dev != st.st_dev)
            Selhani(EACCES, cesta);
        st = otevreny;
    }

    DocasnySoubor docasny(adresar);
    if (!docasny.Otevren()) {
        // A folder that takes no new file, but the file itself may be written.
        if (existuje && (errno == EACCES || errno == EPERM)) {
            ZapisNaMiste(stary.fd(), data, cesta);
            if (stary.Zavri() != 0 && errno != EINTR) Selhani(errno, cesta);
            return;
        }
        Selhani(errno, cesta);
    }
    if (existuje && !PrevezmiVlastnosti(docasny.fd(), st)) {
        // A replacement would change who may use the file (a table shared by a group, a file of
        // another user): the file is written where it is instead.
        ZapisNaMiste(stary.fd(), data, cesta);
        if (stary.Zavri() != 0 && errno != EINTR) Selhani(errno, cesta);
        return;
    }
    if (!existuje && ::fchmod(docasny.fd(), VychoziPrava()) != 0) Selhani(errno, cesta);

    ZapisVse(docasny.fd(), data, cesta);
    if (::fsync(docasny.fd()) != 0) Selhani(errno, cesta);
    if (docasny.Zavri() != 0 && errno != EINTR) Selhani(errno, cesta);
    if (::rename(docasny.Cesta().c_str(), cil.c_str()) != 0) Selhani(errno, cesta);
    docasny.Prejmenovan();
    // The rename itself reaches the disk with the directory; failing that loses nothing old.
    SynchronizujAdresar(adresar);
}

} // namespace kolvar
