// Reads what the audio checks need to know about a Standard MIDI File: how long it plays,
// which channels sound, and whether every sounding channel is silenced at the very end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

// seconds is counted with the tempo changes of every track merged, and silencedAtEnd holds only
// the channels whose All Sound Off falls exactly on the latest End of Track tick of any track.
struct SmfInfo {
    double seconds = 0.0;        // from the start to the last End of Track
    std::set<int> noteChannels;  // 1-based, as musicians count them
    std::set<int> silencedAtEnd; // channels with All Sound Off (CC 120) on the final tick
};

namespace detail {

// Reads the half-open range [begin, end) of a byte vector it only refers to, so that vector must
// outlive the reader; every read throws instead of passing end, so a cut-off file is reported as
// an error.
class ByteReader {
public:
    ByteReader(const std::vector<std::uint8_t>& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), pos_(begin), end_(end)
    {
    }

    bool atEnd() const { return pos_ >= end_; }
    std::size_t position() const { return pos_; }

    std::uint8_t byte()
    {
        if (pos_ >= end_) throw std::runtime_error("MIDI data ends in the middle of an event");
        return bytes_[pos_++];
    }
    std::uint8_t peek() const
    {
        if (pos_ >= end_) throw std::runtime_error("MIDI data ends in the middle of an event");
        return bytes_[pos_];
    }
    // Reads count bytes, most significant first: 00 00 01 E0 gives 480.
    std::uint32_t bigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) value = (value << 8) | byte();
        return value;
    }
    // Seven bits come from each byte, and a set high bit means another byte follows: 81 48 gives
    // (1 << 7) | 0x48 = 200.
    std::uint32_t variableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = byte();
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return value;
        }
        throw std::runtime_error("variable-length number longer than four bytes");
    }
    void skip(std::size_t count)
    {
        // Comparing what is left with count, rather than adding count to pos_, keeps a huge length
        // from wrapping around.
        if (end_ - pos_ < count) throw std::runtime_error("MIDI event runs past its track");
        pos_ += count;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_;
    std::size_t end_;
};

// Ticks are absolute, counted from the start of the track.
struct TrackScan {
    long endTick = 0;
    std::map<long, std::uint32_t> tempoChanges; // tick -> microseconds per quarter
    std::set<int> noteChannels;
    std::multimap<long, int> soundOffs; // tick -> channel
};

// Takes the reader by value and advances its own copy. Scanning stops at the first End of Track,
// so any bytes after it are never read.
inline TrackScan scanTrack(ByteReader track)
{
    TrackScan scan;
    long tick = 0;
    std::uint8_t status = 0;
    while (!track.atEnd()) {
        tick += long(track.variableLength());
        // Peeks rather than reads: a byte with its high bit clear is the event's first data byte
        // under running status, which reuses the previous status.
        if (track.peek() & 0x80)
            status = track.byte();
        else if (status == 0)
            throw std::runtime_error("running status without a status byte");

        if (status == 0xFF) {
            std::uint8_t type = track.byte();
            std::uint32_t length = track.variableLength();
            // Only a three-byte tempo event is kept; any other meta event is skipped by its
            // length.
            if (type == 0x51 && length == 3)
                scan.tempoChanges[tick] = track.bigEndian(3);
            else
                track.skip(length);
            // Checked after the skip, so an End of Track with a non-zero length still ends the
            // scan at the right place.
            if (type == 0x2F) {
                scan.endTick = tick;
                return scan;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            track.skip(track.variableLength());
        } else {
            const int kind = status & 0xF0;
            const int channel = (status & 0x0F) + 1;
            std::uint8_t first = track.byte();
            // Program change and channel pressure carry one data byte; every other channel message
            // carries two. A note-on with velocity 0 is a note-off, so its channel is not counted.
            std::uint8_t second = (kind == 0xC0 || kind == 0xD0) ? 0 : track.byte();
            if (kind == 0x90 && second > 0) scan.noteChannels.insert(channel);
            if (kind == 0xB0 && first == 120) scan.soundOffs.emplace(tick, channel);
        }
    }
    throw std::runtime_error("track has no End of Track event");
}

// Adds up each stretch at the tempo in force: with division 480 and no changes, 960 ticks give 960
// × 500000 / 480 / 1e6 = 1.0 s. Changes at or after ticks are ignored.
inline double ticksToSeconds(long ticks, int division,
                             const std::map<long, std::uint32_t>& tempoChanges)
{
    double seconds = 0.0;
    long at = 0;
    std::uint32_t tempo = 500000; // the MIDI default, 120 bpm
    for (const auto& [changeTick, newTempo] : tempoChanges) {
        if (changeTick >= ticks) break;
        seconds += double(changeTick - at) * tempo / division / 1e6;
        at = changeTick;
        tempo = newTempo;
    }
    return seconds + double(ticks - at) * tempo / division / 1e6;
}

} // namespace detail

inline SmfInfo readSmfInfo(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};

    detail::ByteReader file(bytes, 0, bytes.size());
    if (file.bigEndian(4) != 0x4D546864 || file.bigEndian(4) != 6) // "MThd"
        throw std::runtime_error(path + " is not a Standard MIDI File");
    const std::uint32_t format = file.bigEndian(2);
    const std::uint32_t trackCount = file.bigEndian(2);
    const std::uint32_t division = file.bigEndian(2);
    if (format > 1) throw std::runtime_error("only MIDI formats 0 and 1 loop as one piece");
    // A set top bit means SMPTE frame timing; a division of 0 would divide by zero.
    if (division == 0 || division & 0x8000)
        throw std::runtime_error("only ticks-per-quarter timing is supported");

    std::vector<detail::TrackScan> tracks;
    // Only MTrk chunks count towards trackCount. If the file ends first, bigEndian throws.
    while (tracks.size() < trackCount) {
        const std::uint32_t id = file.bigEndian(4);
        const std::uint32_t length = file.bigEndian(4);
        const std::size_t begin = file.position();
        file.skip(length);
        if (id == 0x4D54726B) // "MTrk"; other chunk types are to be skipped
            tracks.push_back(detail::scanTrack(detail::ByteReader(bytes, begin, begin + length)));
    }

    SmfInfo info;
    long endTick = 0;
    std::map<long, std::uint32_t> tempoChanges;
    for (const auto& track : tracks) {
        endTick = std::max(endTick, track.endTick);
        // map::insert keeps an existing entry, so when two tracks change tempo on the same tick,
        // the earlier track's tempo wins.
        tempoChanges.insert(track.tempoChanges.begin(), track.tempoChanges.end());
        info.noteChannels.insert(track.noteChannels.begin(), track.noteChannels.end());
    }
    // A second pass is needed because the final tick is only known once every track has been
    // scanned.
    for (const auto& track : tracks) {
        auto [first, last] = track.soundOffs.equal_range(endTick);
        for (auto it = first; it != last; ++it) info.silencedAtEnd.insert(it->second);
    }
    info.seconds = detail::ticksToSeconds(endTick, int(division), tempoChanges);
    return info;
}

} // namespace audiotest
