/*
 * Opens a media file once and checks through that same descriptor that it is a regular file of at
 * most NejvetsiMediaSoubor bytes. It then either reads the file whole or hands the descriptor on.
 * The constructor sets either fd_ and velikost_ or chyba_. Obsah and Predej act only on an open
 * descriptor, and after Predej the destructor no longer closes it.
 */
#include "base/MediaSoubor.h"
#include "base/Preklad.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolvar {

namespace {

std::string Prilis(std::size_t nejvic)
{
    // The limit is shown in whole megabytes, which gives 16 for the present one.
    return Arg(Tr("MediaSoubor", "soubor je větší než %1 MB"), {std::to_string(nejvic >> 20)});
}

} // namespace

MediaSoubor::MediaSoubor(const std::string& cesta)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever.
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        chyba_ = std::strerror(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        chyba_ = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        chyba_ = Tr("MediaSoubor", "není obyčejný soubor");
    } else if (static_cast<unsigned long long>(st.st_size) > NejvetsiMediaSoubor) {
        chyba_ = Prilis(NejvetsiMediaSoubor);
    } else {
        fd_ = fd;
        velikost_ = static_cast<std::size_t>(st.st_size);
        return;
    }
    ::close(fd);
}

MediaSoubor::~MediaSoubor()
{
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> MediaSoubor::Obsah()
{
    if (fd_ < 0) return std::nullopt;
    // Read to the end rather than to the size seen: the file may change meanwhile, but never
    // beyond the limit.
    std::string data(velikost_ + 1, '\0');
    std::size_t precteno = 0;
    for (;;) {
        if (precteno == data.size()) {
            if (data.size() > NejvetsiMediaSoubor) {
                chyba_ = Prilis(NejvetsiMediaSoubor);
                return std::nullopt;
            }
            data.resize(std::min(NejvetsiMediaSoubor + 1, data.size() * 2));
        }
        const ssize_t n = ::read(fd_, data.data() + precteno, data.size() - precteno);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            chyba_ = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        precteno += static_cast<std::size_t>(n);
    }
    data.resize(precteno);
    return data;
}

int MediaSoubor::Predej()
{
    if (fd_ < 0) return -1;
    const int priznaky = ::fcntl(fd_, F_GETFL);
    // The descriptor was opened non-blocking, and its new owner reads it blocking. A failed
    // F_GETFL leaves the flags as they are.
    if (priznaky >= 0) ::fcntl(fd_, F_SETFL, priznaky & ~O_NONBLOCK);
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::optional<std::string> PrectiMediaSoubor(const std::string& cesta, std::string& chyba)
{
    MediaSoubor soubor(cesta);
    std::optional<std::string> obsah = soubor.Obsah();
    if (!obsah) chyba = soubor.Chyba();
    return obsah;
}

} // namespace kolvar
