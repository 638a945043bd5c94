#include "base/DelkaFlac.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <unistd.h>

namespace kolvar {

namespace {

constexpr std::size_t HlavickaProudu = 42; // "fLaC", the block header and STREAMINFO's 34 bytes
constexpr std::size_t KonecSouboru = 64 * 1024; // far more than the largest frame of the game's

struct Proud {
    std::uint32_t blok = 0;      // samples per frame of a fixed-size stream
    std::uint32_t frekvence = 0; // samples a second
    std::uint64_t vzorku = 0;    // the stated length; 0 when unknown
};

std::uint8_t B(std::string_view d, std::size_t i) { return static_cast<std::uint8_t>(d[i]); }

bool CtiProud(std::string_view d, Proud& p)
{
    if (d.size() < HlavickaProudu || d.substr(0, 4) != "fLaC") return false;
    if ((B(d, 4) & 0x7F) != 0) return false; // STREAMINFO is always the first block
    const std::string_view si = d.substr(8, 34);
    p.blok = (std::uint32_t{B(si, 2)} << 8) | B(si, 3);
    p.frekvence = (std::uint32_t{B(si, 10)} << 12) | (std::uint32_t{B(si, 11)} << 4) |
                  (B(si, 12) >> 4);
    p.vzorku = (std::uint64_t{B(si, 13)} & 0x0F) << 32;
    for (int i = 14; i < 18; ++i) p.vzorku |= std::uint64_t{B(si, i)} << (8 * (17 - i));
    return p.frekvence > 0;
}

std::uint8_t Crc8(std::string_view d)
{
    std::uint8_t crc = 0;
    for (const char c : d) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k)
            crc = static_cast<std::uint8_t>((crc & 0x80) ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

// The sample after the frame whose header starts at d's first byte; 0 when it is none.
std::uint64_t KonecRamce(std::string_view d, const Proud& p)
{
    if (d.size() < 6 || B(d, 0) != 0xFF || (B(d, 1) & 0xFE) != 0xF8) return 0;
    const bool promenny = B(d, 1) & 1;
    const int kodBloku = B(d, 2) >> 4;
    const int kodFrekvence = B(d, 2) & 0x0F;
    const int kanaly = B(d, 3) >> 4;
    const int bity = (B(d, 3) >> 1) & 7;
    if (kodBloku == 0 || kodFrekvence == 15 || kanaly > 10 || bity == 3 || (B(d, 3) & 1))
        return 0;
    // The frame's or first sample's number, coded like UTF-8 up to 36 bits.
    std::size_t i = 4;
    const std::uint8_t prvni = B(d, i++);
    int dalsich = 0;
    std::uint64_t cislo = 0;
    if (prvni < 0x80) {
        cislo = prvni;
    } else {
        while (dalsich < 7 && (prvni & (0x40 >> dalsich))) ++dalsich;
        if (dalsich == 0 || dalsich > 6) return 0;
        cislo = prvni & (0x3F >> dalsich);
    }
    for (int k = 0; k < dalsich; ++k) {
        if (i >= d.size() || (B(d, i) & 0xC0) != 0x80) return 0;
        cislo = (cislo << 6) | (B(d, i++) & 0x3F);
    }
    std::uint32_t blok = 0;
    if (kodBloku == 1) {
        blok = 192;
    } else if (kodBloku <= 5) {
        blok = 576u << (kodBloku - 2);
    } else if (kodBloku >= 8) {
        blok = 256u << (kodBloku - 8);
    } else {
        const int bajtu = kodBloku == 6 ? 1 : 2;
        if (i + bajtu > d.size()) return 0;
        blok = B(d, i++);
        if (bajtu == 2) blok = (blok << 8) | B(d, i++);
        ++blok;
    }
    if (kodFrekvence >= 12) i += kodFrekvence == 12 ? 1 : 2;
    if (i >= d.size() || Crc8(d.substr(0, i)) != B(d, i)) return 0;
    if (!promenny && p.blok == 0) return 0;
    const std::uint64_t zacatek = promenny ? cislo : cislo * p.blok;
    const std::uint64_t konec = zacatek + blok;
    // A frame beyond the stated end is a chance match inside some frame's data.
    if (p.vzorku > 0 && zacatek >= p.vzorku) return 0;
    return std::min(konec, p.vzorku > 0 ? p.vzorku : konec);
}

// CRC-16 of FLAC frames: polynomial 0x8005, from 0, most significant bit first; eight bytes a
// step (table k: a byte followed by k zero bytes), as a whole rendering is checked at start.
constexpr std::array<std::array<std::uint16_t, 256>, 8> TabulkyCrc16 = [] {
    std::array<std::array<std::uint16_t, 256>, 8> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i << 8;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x8000) ? (crc << 1) ^ 0x8005 : crc << 1;
        t[0][i] = static_cast<std::uint16_t>(crc);
    }
    for (int k = 1; k < 8; ++k)
        for (unsigned i = 0; i < 256; ++i)
            t[k][i] = static_cast<std::uint16_t>((t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 8]);
    return t;
}();

std::uint16_t Crc16(std::string_view d)
{
    const auto& t = TabulkyCrc16;
    std::uint16_t crc = 0;
    std::size_t i = 0;
    for (; i + 8 <= d.size(); i += 8) {
        crc = static_cast<std::uint16_t>(t[7][B(d, i) ^ (crc >> 8)] ^
                                         t[6][B(d, i + 1) ^ (crc & 0xFF)] ^ t[5][B(d, i + 2)] ^
                                         t[4][B(d, i + 3)] ^ t[3][B(d, i + 4)] ^ t[2][B(d, i + 5)] ^
                                         t[1][B(d, i + 6)] ^ t[0][B(d, i + 7)]);
    }
    for (; i < d.size(); ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ t[0][(crc >> 8) ^ B(d, i)]);
    return crc;
}

// The first sample of the frame whose header starts at d's first byte (KonecRamce's reading).
std::optional<std::uint64_t> ZacatekRamce(std::string_view d, const Proud& p)
{
    const std::uint64_t konec = KonecRamce(d, p);
    if (konec == 0) return std::nullopt;
    // The same header once more, for its own first sample: the frame's or sample's number.
    const bool promenny = B(d, 1) & 1;
    std::size_t i = 4;
    const std::uint8_t prvni = B(d, i++);
    int dalsich = 0;
    std::uint64_t cislo = prvni;
    if (prvni >= 0x80) {
        while (dalsich < 7 && (prvni & (0x40 >> dalsich))) ++dalsich;
        cislo = prvni & (0x3F >> dalsich);
    }
    for (int k = 0; k < dalsich; ++k) cislo = (cislo << 6) | (B(d, i++) & 0x3F);
    return promenny ? cislo : cislo * p.blok;
}

bool CtiCele(int fd, std::string& kam, std::size_t od)
{
    std::size_t precteno = 0;
    while (precteno < kam.size()) {
        const ssize_t r =
            ::pread(fd, kam.data() + precteno, kam.size() - precteno, static_cast<off_t>(od + precteno));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        precteno += static_cast<std::size_t>(r);
    }
    return true;
}

} // namespace

double DelkaFlac(std::string_view zacatek, std::string_view konec)
{
    Proud p;
    if (!CtiProud(zacatek, p)) return -1;
    // From the end backwards: the first header found is the last frame's.
    for (std::size_t i = konec.size(); i-- > 0;) {
        if (B(konec, i) != 0xFF) continue;
        if (const std::uint64_t vzorek = KonecRamce(konec.substr(i), p))
            return static_cast<double>(vzorek) / p.frekvence;
    }
    return -1;
}

bool FlacCely(std::string_view d)
{
    Proud p;
    if (!CtiProud(d, p) || p.vzorku == 0) return false;
    // The metadata blocks, up to the one marked last.
    std::size_t i = 4;
    for (bool posledni = false; !posledni;) {
        if (i + 4 > d.size()) return false;
        posledni = B(d, i) & 0x80;
        i += 4 + ((std::size_t{B(d, i + 1)} << 16) | (std::size_t{B(d, i + 2)} << 8) | B(d, i + 3));
    }
    std::uint64_t dalsi = 0; // the sample the next frame must start with
    while (i < d.size()) {
        const auto zacatek = ZacatekRamce(d.substr(i), p);
        if (!zacatek || *zacatek != dalsi) return false;
        dalsi = KonecRamce(d.substr(i), p);
        // The last frame ends the file. Any other ends where the next one's header follows and
        // its checksum, taken over it with the checksum's own two bytes, comes to zero.
        if (dalsi == p.vzorku) return Crc16(d.substr(i)) == 0;
        std::size_t j = i + 8;
        for (;; ++j) {
            j = d.find('\xFF', j);
            if (j == std::string_view::npos) return false;
            const auto nasledujici = ZacatekRamce(d.substr(j), p);
            if (nasledujici && *nasledujici == dalsi && Crc16(d.substr(i, j - i)) == 0) break;
        }
        i = j;
    }
    return false;
}

bool FlacSouborCely(int fd, std::size_t velikost)
{
    std::string data(velikost, '\0');
    return CtiCele(fd, data, 0) && FlacCely(data);
}

double DelkaFlacSouboru(int fd, std::size_t velikost)
{
    if (velikost < HlavickaProudu) return -1;
    std::string zacatek(HlavickaProudu, '\0');
    const std::size_t odKonce = std::min(velikost, KonecSouboru);
    std::string konec(odKonce, '\0');
    if (!CtiCele(fd, zacatek, 0) || !CtiCele(fd, konec, velikost - odKonce)) return -1;
    return DelkaFlac(zacatek, konec);
}

} // namespace kolvar
