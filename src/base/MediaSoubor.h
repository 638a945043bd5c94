// Reading a media file (the music, the ring sound) that may be anything a player left there.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kolvar {

// Larger media files are refused: the game's own are far smaller, and a link to an endless
// device must not fill the memory.
inline constexpr std::size_t NejvetsiMediaSoubor = 16 * 1024 * 1024;

// A media file opened for reading: only a regular file of at most NejvetsiMediaSoubor bytes.
// The open never blocks (a FIFO without a writer is refused at once, not waited for), and the
// file that was checked is the one read. Nothing is thrown.
class MediaSoubor {
public:
    explicit MediaSoubor(const std::string& cesta);
    ~MediaSoubor();
    MediaSoubor(const MediaSoubor&) = delete;
    MediaSoubor& operator=(const MediaSoubor&) = delete;

    // Whether the file is open; otherwise Chyba() says why, for one line on stderr.
    bool Otevren() const { return fd_ >= 0; }
    const std::string& Chyba() const { return chyba_; }
    std::size_t Velikost() const { return velikost_; }

    // The whole file; nothing (and Chyba() set) when it cannot be read whole.
    std::optional<std::string> Obsah();
    // Hands the open descriptor over (blocking again, for ordinary reads); -1 if not open.
    int Predej();

private:
    int fd_ = -1;
    std::size_t velikost_ = 0;
    std::string chyba_;
};

// The whole of a media file, or nothing with the reason in chyba.
std::optional<std::string> PrectiMediaSoubor(const std::string& cesta, std::string& chyba);

} // namespace kolvar
