/*
 * Measures a Standard MIDI File's playing time with a bounds-checked reader. Cteni keeps a
 * position and a sticky error flag: a read past the end yields zeros, and a later Chyba() check
 * rejects the file. CtiStopu walks one track's events to its final tick and adds every tempo event
 * to a map shared by all tracks. DelkaMidi takes the largest final tick and converts it to
 * seconds, either by time code or by summing tempo segments in tick order.
 */
#include "base/DelkaMidi.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace kolvar {

namespace {

// Reads the file's big-endian numbers and variable-length quantities; any read past the end
// makes the whole file unreadable.
class Cteni {
public:
    explicit Cteni(std::string_view data) : data_(data) {}

    bool Konec() const { return pozice_ >= data_.size(); }
    std::size_t Pozice() const { return pozice_; }
    bool Chyba() const { return chyba_; }

    std::uint32_t Cislo(int bajtu)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < bajtu; ++i) v = (v << 8) | Bajt();
        return v;
    }
    std::uint8_t Bajt()
    {
        if (Konec()) {
            chyba_ = true;
            return 0;
        }
        return static_cast<std::uint8_t>(data_[pozice_++]);
    }
    // Seven bits per byte, with the top bit marking that another byte follows: 0x81 0x00 is 128. A
    // quantity still unfinished after four bytes is an error.
    std::uint32_t Delka()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint8_t b = Bajt();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        chyba_ = true;
        return v;
    }
    std::string_view Text(std::size_t n)
    {
        // This compares n with what remains instead of adding n to the position, so no n can
        // overflow. On failure the position moves to the end, which ends the caller's loop.
        if (n > data_.size() - std::min(pozice_, data_.size())) {
            chyba_ = true;
            pozice_ = data_.size();
            return {};
        }
        const std::string_view v = data_.substr(pozice_, n);
        pozice_ += n;
        return v;
    }
    void Preskoc(std::size_t n) { Text(n); }

private:
    std::string_view data_;
    std::size_t pozice_ = 0;
    bool chyba_ = false;
};

// The tick at which one track ends; its tempo changes go into tempa (tick -> microseconds per
// beat). Nothing when the track is damaged.
std::optional<std::uint64_t> CtiStopu(std::string_view stopa,
                                      std::multimap<std::uint64_t, std::uint32_t>& tempa)
{
    Cteni c(stopa);
    std::uint64_t tik = 0;
    std::uint8_t status = 0;
    while (!c.Konec()) {
        tik += c.Delka();
        std::uint8_t b = c.Bajt();
        if (b == 0xFF) {
            const std::uint8_t typ = c.Bajt();
            const std::string_view obsah = c.Text(c.Delka());
            // End of track: its tick is the track's end, and any bytes after it in the chunk are
            // ignored.
            if (typ == 0x2F) break;
            if (typ == 0x51 && obsah.size() == 3) tempa.emplace(tik, Cteni(obsah).Cislo(3));
        } else if (b == 0xF0 || b == 0xF7) {
            c.Preskoc(c.Delka());
        } else {
            // A data byte first repeats the last status (running status).
            if (b & 0x80) {
                status = b;
                b = c.Bajt();
            }
            if (!(status & 0x80)) return std::nullopt;
            const std::uint8_t druh = status & 0xF0;
            // Program change and channel pressure carry one data byte, which is already in b.
            // Every other status has a second data byte, skipped here.
            if (druh != 0xC0 && druh != 0xD0) c.Bajt();
        }
        if (c.Chyba()) return std::nullopt;
    }
    return c.Chyba() ? std::nullopt : std::optional(tik);
}

} // namespace

double DelkaMidi(std::string_view data)
{
    Cteni c(data);
    if (c.Text(4) != "MThd") return -1;
    const std::uint32_t delkaHlavicky = c.Cislo(4);
    if (delkaHlavicky < 6) return -1;
    c.Cislo(2); // format
    c.Cislo(2); // tracks: counted as they come
    const std::uint16_t deleni = static_cast<std::uint16_t>(c.Cislo(2));
    c.Preskoc(delkaHlavicky - 6);
    if (c.Chyba() || deleni == 0) return -1;

    std::multimap<std::uint64_t, std::uint32_t> tempa;
    std::uint64_t konec = 0;
    bool stopa = false;
    while (!c.Konec()) {
        const std::string_view druh = c.Text(4);
        const std::string_view obsah = c.Text(c.Cislo(4));
        if (c.Chyba()) return -1;
        if (druh != "MTrk") continue;
        const auto tik = CtiStopu(obsah, tempa);
        if (!tik) return -1;
        konec = std::max(konec, *tik);
        stopa = true;
    }
    if (!stopa) return -1;

    if (deleni & 0x8000) {
        // Time code: frames a second (29 stands for 29.97) times ticks a frame, no tempo.
        const int snimku = -static_cast<std::int8_t>(deleni >> 8);
        const double zaSekundu = (snimku == 29 ? 29.97 : snimku) * (deleni & 0xFF);
        return zaSekundu > 0 ? konec / zaSekundu : -1;
    }
    double sekund = 0;
    std::uint64_t tik = 0;
    std::uint32_t tempo = 500000;
    // Each segment runs at the tempo set before it, starting from 500000 microseconds a beat, and
    // changes at or after the end add nothing. With division 480, end tick 1920 and one change to
    // 250000 at tick 960, the first 960 ticks give 1.0 s and the other 960 give 0.5 s.
    for (const auto& [kde, nove] : tempa) {
        if (kde >= konec) break;
        sekund += static_cast<double>(kde - tik) * tempo / 1e6 / deleni;
        tik = kde;
        tempo = nove;
    }
    return sekund + static_cast<double>(konec - tik) * tempo / 1e6 / deleni;
}

} // namespace kolvar
