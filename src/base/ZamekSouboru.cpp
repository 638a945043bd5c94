#include "base/ZamekSouboru.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kolvar {

namespace {

using Hodiny = std::chrono::steady_clock;

bool StejnySoubor(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Zamkni(int fd, Hodiny::time_point konec)
{
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        if (Hodiny::now() >= konec) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string Adresar(const std::string& cesta)
{
    const auto lomitko = cesta.rfind('/');
    return lomitko == std::string::npos ? std::string(".") : cesta.substr(0, lomitko + 1);
}

// The existing file open for locking, or -1. Read-write where possible: some network file
// systems lock only files open for writing.
int OtevriSoubor(const std::string& cesta)
{
    constexpr int priznaky = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int fd = ::open(cesta.c_str(), O_RDWR | priznaky);
    return fd >= 0 ? fd : ::open(cesta.c_str(), O_RDONLY | priznaky);
}

} // namespace

// A save holds the lock for milliseconds; longer means a game stopped in the middle.
ZamekSouboru::ZamekSouboru(const std::string& cesta, std::chrono::milliseconds cekani)
{
    ZamkniSoubor(cesta, Hodiny::now() + cekani);
}

ZamekSouboru::ZamekSouboru(const std::string& cesta, const std::string& zamek,
                           std::chrono::milliseconds cekani)
{
    const auto konec = Hodiny::now() + cekani;
    if (!ZamkniZamek(zamek, konec)) return;
    ZamkniSoubor(cesta, konec);
    if (fd_ < 0) {
        ::close(fdZamku_);
        fdZamku_ = -1;
    }
}

bool ZamekSouboru::ZamkniZamek(const std::string& zamek, Hodiny::time_point konec)
{
    constexpr int priznaky = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    chyba_ = EWOULDBLOCK;
    while (Hodiny::now() < konec) {
        // A pipe or a device under the name is not even opened.
        struct stat pred {};
        if (::lstat(zamek.c_str(), &pred) == 0 && !S_ISREG(pred.st_mode)) {
            chyba_ = EACCES;
            return false;
        }
        int fd = ::open(zamek.c_str(), O_RDWR | O_CREAT | priznaky, 0666);
        // There, but not ours to write: locking needs no writing.
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = ::open(zamek.c_str(), O_RDONLY | priznaky);
        // A folder that takes no new file holds no save's new files either: it stands in.
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT))
            fd = ::open(Adresar(zamek).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            // A link under the name is not followed: no file elsewhere is made or locked.
            chyba_ = errno == ELOOP ? EACCES : errno;
            return false;
        }
        struct stat otevreny {};
        if (::fstat(fd, &otevreny) != 0 ||
            (!S_ISREG(otevreny.st_mode) && !S_ISDIR(otevreny.st_mode))) {
            ::close(fd);
            chyba_ = EACCES;
            return false;
        }
        if (!Zamkni(fd, konec)) {
            chyba_ = errno;
            ::close(fd);
            return false;
        }
        // A lock file removed meanwhile (by the player) locks nothing any more: once again.
        struct stat ted {};
        if (S_ISDIR(otevreny.st_mode) ||
            (::lstat(zamek.c_str(), &ted) == 0 && StejnySoubor(otevreny, ted))) {
            fdZamku_ = fd;
            chyba_ = 0;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void ZamekSouboru::ZamkniSoubor(const std::string& cesta, Hodiny::time_point konec)
{
    // Until the loop ends otherwise, the time ran out while other games held the file.
    chyba_ = EWOULDBLOCK;
    while (Hodiny::now() < konec) {
        struct stat st {};
        int fd = -1;
        const bool jeSoubor = ::stat(cesta.c_str(), &st) == 0;
        if (jeSoubor) {
            // Only a regular file is opened: a pipe could block, a device act. Its save fails.
            if (!S_ISREG(st.st_mode)) {
                chyba_ = EACCES;
                return;
            }
            fd = OtevriSoubor(cesta);
            if (fd < 0) {
                chyba_ = errno;
                return;
            }
            struct stat otevreny {};
            if (::fstat(fd, &otevreny) != 0 || !StejnySoubor(st, otevreny)) {
                ::close(fd);
                continue; // replaced between the two looks
            }
        } else if (errno == ENOENT) {
            // No file yet: the first save creates it, and the folder holds the lock till then.
            fd = ::open(Adresar(cesta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                chyba_ = errno;
                return;
            }
        } else {
            chyba_ = errno;
            return;
        }
        if (!Zamkni(fd, konec)) {
            chyba_ = errno;
            ::close(fd);
            return;
        }
        // Waiting, the lock may have been won on a file that another game has since replaced,
        // or on the folder of a file that another game has since created.
        struct stat ted {};
        const bool nyni = ::stat(cesta.c_str(), &ted) == 0;
        const bool plati = jeSoubor ? nyni && StejnySoubor(st, ted) : !nyni && errno == ENOENT;
        if (plati) {
            fd_ = fd;
            chyba_ = 0;
            return;
        }
        ::close(fd);
    }
}

ZamekSouboru::~ZamekSouboru()
{
    // Closing releases the lock; the lock file last, as it was taken first.
    if (fd_ >= 0) ::close(fd_);
    if (fdZamku_ >= 0) ::close(fdZamku_);
}

} // namespace kolvar
