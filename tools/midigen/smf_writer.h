// Writes an arrangement as a format 1 Standard MIDI File: a tempo track plus one track per
// instrument.
//
// Every instrument track ends, exactly at the end of the last bar, with All Notes Off (CC 123)
// and All Sound Off (CC 120). The game loops the music by replaying the file when the player
// reports its end, and FluidSynth reports that only once no voice is sounding any more; cutting
// the voices at the bar line makes the end arrive on time, so the next pass starts on the beat.
#pragma once

#include "arranger.h"
#include "score.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace midigen {

using Bytes = std::vector<std::uint8_t>;

namespace detail {

// At one tick, notes are released before new ones start so a repeated key is heard again.
enum class Slot { Setup, NoteOff, NoteOn, Silence };

struct Event {
    long tick;
    Slot slot;
    Bytes data;
};

inline void putBigEndian(Bytes& out, std::uint32_t value, int bytes)
{
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back((value >> shift) & 0xFF);
}

inline void putVariableLength(Bytes& out, std::uint32_t value)
{
    Bytes groups{std::uint8_t(value & 0x7F)};
    while (value >>= 7) groups.push_back(std::uint8_t((value & 0x7F) | 0x80));
    out.insert(out.end(), groups.rbegin(), groups.rend());
}

inline Bytes metaText(std::uint8_t type, const std::string& text)
{
    Bytes data{0xFF, type};
    putVariableLength(data, std::uint32_t(text.size()));
    data.insert(data.end(), text.begin(), text.end());
    return data;
}

inline Bytes controller(int channel, int number, int value)
{
    return {std::uint8_t(0xB0 | channel), std::uint8_t(number), std::uint8_t(value)};
}

inline void putChunk(Bytes& out, const char* id, const Bytes& body)
{
    out.insert(out.end(), id, id + 4);
    putBigEndian(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
}

inline Bytes trackChunkBody(std::vector<Event> events, long endTick)
{
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.slot < b.slot;
    });
    Bytes body;
    long now = 0;
    for (const Event& event : events) {
        putVariableLength(body, std::uint32_t(event.tick - now));
        body.insert(body.end(), event.data.begin(), event.data.end());
        now = event.tick;
    }
    putVariableLength(body, std::uint32_t(endTick - now));
    body.insert(body.end(), {0xFF, 0x2F, 0x00}); // end of track
    return body;
}

inline Bytes tempoTrack(const Score& score, long endTick)
{
    std::uint32_t microsPerQuarter = 60'000'000u / std::uint32_t(score.tempoBpm);
    Bytes tempo{0xFF, 0x51, 0x03};
    putBigEndian(tempo, microsPerQuarter, 3);
    int unitPower = score.beatUnit == 2 ? 1 : score.beatUnit == 4 ? 2 : 3;
    Bytes meter{0xFF, 0x58, 0x04, std::uint8_t(score.beatsPerBar), std::uint8_t(unitPower), 24, 8};
    return trackChunkBody({{0, Slot::Setup, metaText(0x03, "tempo")},
                           {0, Slot::Setup, tempo},
                           {0, Slot::Setup, meter}},
                          endTick);
}

inline Bytes instrumentTrack(const Instrument& instrument, const std::vector<SoundingNote>& notes,
                             long endTick)
{
    const int ch = instrument.channel;
    std::vector<Event> events{{0, Slot::Setup, metaText(0x03, instrument.name)}};
    if (instrument.program >= 0)
        events.push_back(
            {0, Slot::Setup, {std::uint8_t(0xC0 | ch), std::uint8_t(instrument.program)}});
    events.push_back({0, Slot::Setup, controller(ch, 7, instrument.volume)});
    events.push_back({0, Slot::Setup, controller(ch, 10, instrument.pan)});
    events.push_back({0, Slot::Setup, controller(ch, 91, instrument.reverb)});
    events.push_back({0, Slot::Setup, controller(ch, 93, instrument.chorus)});

    for (const SoundingNote& note : notes) {
        auto key = std::uint8_t(note.key);
        events.push_back(
            {note.on, Slot::NoteOn, {std::uint8_t(0x90 | ch), key, std::uint8_t(note.velocity)}});
        events.push_back(
            {std::min(note.off, endTick), Slot::NoteOff, {std::uint8_t(0x80 | ch), key, 64}});
    }
    events.push_back({endTick, Slot::Silence, controller(ch, 123, 0)});
    events.push_back({endTick, Slot::Silence, controller(ch, 120, 0)});
    return trackChunkBody(std::move(events), endTick);
}

} // namespace detail

inline Bytes writeStandardMidiFile(const Score& score, const Arrangement& arrangement)
{
    const long end = arrangement.lengthTicks;
    std::vector<Bytes> tracks{detail::tempoTrack(score, end)};
    for (const Instrument& instrument : score.instruments) {
        auto notes = arrangement.notesByInstrument.find(instrument.name);
        static const std::vector<SoundingNote> none;
        tracks.push_back(detail::instrumentTrack(
            instrument, notes == arrangement.notesByInstrument.end() ? none : notes->second, end));
    }

    Bytes header;
    detail::putBigEndian(header, 1, 2); // format 1: tracks play together
    detail::putBigEndian(header, std::uint32_t(tracks.size()), 2);
    detail::putBigEndian(header, kTicksPerQuarter, 2);

    Bytes file;
    detail::putChunk(file, "MThd", header);
    for (const Bytes& track : tracks) detail::putChunk(file, "MTrk", track);
    return file;
}

} // namespace midigen
