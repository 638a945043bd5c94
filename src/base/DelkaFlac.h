// How much sound a FLAC file really holds: a rendering cut short (an interrupted copy, a full
// disk) still names its whole length in its header, and the decoder would just stop early.
#pragma once

#include <cstddef>
#include <string_view>

namespace kolvar {

// Seconds from the start to the end of the last frame whose header lies in konec, the last bytes
// of the stream; zacatek is its first bytes (the stream header with its STREAMINFO block).
// Negative when zacatek is no FLAC stream or konec holds no frame header. Only headers whose
// checksum holds and which lie within the stream's stated length count. Any bytes are safe.
double DelkaFlac(std::string_view zacatek, std::string_view konec);

// The same for an open file of the given size, read with pread (its position stays): the first
// bytes and up to the last 64 KiB. Negative when it cannot be read.
double DelkaFlacSouboru(int fd, std::size_t velikost);

// Whether the whole stream is intact: every frame from the first to the last follows its
// predecessor sample for sample, each header's and each frame's checksum holds, the frames fill
// the file to its end and reach the stated length. A stream damaged anywhere (zeroed in its
// middle, two pieces of a file joined) is not. Any bytes are safe.
bool FlacCely(std::string_view data);
// The same for an open file of the given size, read whole with pread.
bool FlacSouborCely(int fd, std::size_t velikost);

} // namespace kolvar
