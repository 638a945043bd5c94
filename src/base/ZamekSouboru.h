// An advisory lock on a file that games read, change and write back: held from the reading to
// the end of the save, so that two games saving at once both keep their change.
#pragma once

#include <string>

namespace kolvar {

// Locks the file itself (flock), so that it works in a folder the player may not write to.
// A save may replace the file by a new one: a lock won on a file that is no longer under the name
// is given up and taken again on the new one. While no file exists, its folder stands in for it.
// The lock is advisory and only other games honour it; it is released when the object goes.
class ZamekSouboru {
public:
    // Waits a few seconds at most; without the lock (no locks on the file system, a game stopped
    // while it saves) the caller goes on, as it did before there were locks.
    explicit ZamekSouboru(const std::string& cesta);
    ~ZamekSouboru();
    ZamekSouboru(const ZamekSouboru&) = delete;
    ZamekSouboru& operator=(const ZamekSouboru&) = delete;

    bool Drzen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace kolvar
