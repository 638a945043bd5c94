#include "base/Soubor.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvar {

namespace {

[[noreturn]] void Selhani(int cislo, const std::string& cesta)
{
    throw ChybaSouboru(TextChyby(cislo, cesta));
}

// The directory part of a path with its trailing slash, empty for a bare name.
std::string Adresar(const std::string& cesta)
{
    const auto lomitko = cesta.rfind('/');
    return lomitko == std::string::npos ? std::string() : cesta.substr(0, lomitko + 1);
}

// The temporary file of a save: removed again unless it was renamed into place.
class DocasnySoubor {
public:
    explicit DocasnySoubor(const std::string& adresar) : cesta_(adresar + ".kolvar-XXXXXX")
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

} // namespace

Soubor::Soubor(const std::string& cesta, Pristup pristup) : cesta_(cesta)
{
    const int rezim = pristup == Pristup::Cteni ? O_RDONLY : O_RDWR;
    // Non-blocking only so that opening a pipe cannot hang; such a file is refused below.
    fd_ = ::open(cesta.c_str(), rezim | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) Selhani(errno, cesta_);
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
        if (r == 0) throw ChybaSouboru("Read beyond end of file");
        precteno += static_cast<std::size_t>(r);
    }
    return data;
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

void ZapisSoubor(const std::string& cesta, std::span<const std::uint8_t> data)
{
    // Through a symbolic link the file it points at is replaced, and the link stays.
    std::string cil = cesta;
    struct stat st {};
    if (::lstat(cesta.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* skutecna = ::realpath(cesta.c_str(), nullptr)) {
            cil = skutecna;
            std::free(skutecna);
        }
    }
    const bool existuje = ::stat(cil.c_str(), &st) == 0;
    if (existuje) {
        if (S_ISDIR(st.st_mode)) Selhani(EISDIR, cesta);
        // The old way of saving truncated the file and so respected its write protection.
        if (!MaPravoZapisu(st)) Selhani(EACCES, cesta);
        if (::access(cil.c_str(), W_OK) != 0) Selhani(errno, cesta);
    }

    DocasnySoubor docasny(Adresar(cil));
    if (!docasny.Otevren()) Selhani(errno, cesta);
    if (existuje) {
        (void)::fchown(docasny.fd(), st.st_uid, st.st_gid); // only possible for root; best effort
        if (::fchmod(docasny.fd(), st.st_mode & 07777) != 0) Selhani(errno, cesta);
    } else if (::fchmod(docasny.fd(), VychoziPrava()) != 0) {
        Selhani(errno, cesta);
    }

    std::size_t zapsano = 0;
    while (zapsano < data.size()) {
        const ssize_t r = ::write(docasny.fd(), data.data() + zapsano, data.size() - zapsano);
        if (r < 0 && errno == EINTR) continue;
        // Fewer bytes written than asked for: the platform calls that a full disk.
        if (r <= 0 && zapsano > 0) throw ChybaSouboru("Disk full");
        if (r < 0) Selhani(errno, cesta);
        if (r == 0) throw ChybaSouboru("Disk full");
        zapsano += static_cast<std::size_t>(r);
    }
    if (::fsync(docasny.fd()) != 0) Selhani(errno, cesta);
    if (docasny.Zavri() != 0 && errno != EINTR) Selhani(errno, cesta);
    if (::rename(docasny.Cesta().c_str(), cil.c_str()) != 0) Selhani(errno, cesta);
    docasny.Prejmenovan();

    // The rename itself reaches the disk with the directory; failing that loses nothing old.
    const std::string adresar = Adresar(cil);
    const char* jmeno = adresar.empty() ? "." : adresar.c_str();
    const int fd = ::open(jmeno, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace kolvar
