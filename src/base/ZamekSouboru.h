// An advisory lock on a file that games read, change and write back: held from the reading to
// the end of the save, so that two games saving at once both keep their change.
#pragma once

#include <cerrno>
#include <chrono>
#include <string>

namespace kolvar {

// Locks the file itself (flock), so that it works in a folder the player may not write to.
// A save may replace the file by a new one: a lock won on a file that is no longer under the name
// is given up and taken again on the new one. While no file exists, its folder stands in for it.
// The lock is advisory and only other games honour it; it is released when the object goes.
//
// A save that goes on after the file is replaced (other files beside it) also takes a lock file
// first: a file of its own that is never replaced nor removed, so that no game can come in
// between the replacement and the end of the save.
class ZamekSouboru {
public:
    // Waits a few seconds at most, then gives up: a game stopped while it saves must not freeze
    // this one. Without the lock the caller must not write the file.
    explicit ZamekSouboru(const std::string& cesta,
                          std::chrono::milliseconds cekani = std::chrono::seconds(3));
    // Takes the lock file zamek (made when missing; where the folder takes no new file, the
    // folder stands in for it), then the file itself, as above: games of earlier versions lock
    // only the file. Both within the one wait.
    ZamekSouboru(const std::string& cesta, const std::string& zamek,
                 std::chrono::milliseconds cekani = std::chrono::seconds(3));
    ~ZamekSouboru();
    ZamekSouboru(const ZamekSouboru&) = delete;
    ZamekSouboru& operator=(const ZamekSouboru&) = delete;

    bool Drzen() const { return fd_ >= 0; }
    // Why the lock is not held: EWOULDBLOCK when another game kept it for the whole wait, else
    // the system's error number (EACCES for a name that is no regular file); 0 when held.
    int Chyba() const { return chyba_; }
    bool Obsazen() const { return chyba_ == EWOULDBLOCK; }

private:
    void ZamkniSoubor(const std::string& cesta, std::chrono::steady_clock::time_point konec);
    bool ZamkniZamek(const std::string& zamek, std::chrono::steady_clock::time_point konec);

    int fd_ = -1;
    int fdZamku_ = -1;
    int chyba_ = 0;
};

} // namespace kolvar
