// Lays the score's patterns end to end in form order and turns each instrument's parts into
// absolute, sounding notes.
#pragma once

#include "score.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace midigen {

// Fields are absolute ticks, so notes tied across bar lines or section boundaries already arrive
// as one span.
struct SoundingNote {
    long on = 0;  // ticks from the start of the piece
    long off = 0; // never later than the end of the note's written length
    int key = 60;
    int velocity = 100;
};

// lengthTicks is the sum of every section's length in bars, including any silent tail. The map is
// keyed by instrument name, so every drum voice line of a kit ends up in one list.
struct Arrangement {
    long lengthTicks = 0;
    std::map<std::string, std::vector<SoundingNote>> notesByInstrument;
};

namespace detail {

// Sorting by start lets the scan stop at the first same-key note beginning past the current end.
// Because the end grows as notes are absorbed, chains of ties join: c4 at 0 for 480 tied, then c4
// at 480 for 240, becomes one note at 0 lasting 720. A tied note with no exact successor keeps its
// own length.
inline std::vector<Note> mergeTies(std::vector<Note> notes)
{
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    std::vector<Note> merged;
    std::vector<bool> absorbed(notes.size(), false);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (absorbed[i]) continue;
        Note note = notes[i];
        for (std::size_t j = i + 1; note.tiedToNext && j < notes.size(); ++j) {
            if (absorbed[j] || notes[j].key != note.key) continue;
            if (notes[j].start > note.start + note.length) break;
            if (notes[j].start == note.start + note.length) {
                note.length += notes[j].length;
                note.tiedToNext = notes[j].tiedToNext;
                absorbed[j] = true;
            }
        }
        merged.push_back(note);
    }
    return merged;
}

} // namespace detail

// All patterns of a section start at the same position. The section then advances by its longest
// line: in 4/4 a bar is 1920 ticks, so an 8-bar section moves the next one 15360 ticks on. Ties
// are merged only after the whole piece is laid out, so they can cross sections.
inline Arrangement arrange(const Score& score)
{
    const long barTicks = score.ticksPerBar();
    std::map<std::string, std::vector<Note>> written;
    long position = 0;
    for (const auto& section : score.form) {
        std::size_t bars = 0;
        for (const auto& name : section)
            for (const auto& line : score.patterns.at(name).lines) {
                bars = std::max(bars, line.bars.size());
                for (std::size_t b = 0; b < line.bars.size(); ++b)
                    for (Note note : line.bars[b]) {
                        note.start += position + long(b) * barTicks;
                        written[line.instrument].push_back(note);
                    }
            }
        position += long(bars) * barTicks;
    }

    Arrangement arrangement;
    arrangement.lengthTicks = position;
    for (auto& [name, notes] : written) {
        const Instrument& instrument = *score.findInstrument(name);
        auto& sounding = arrangement.notesByInstrument[name];
        for (const Note& note : detail::mergeTies(std::move(notes))) {
            // Gate shortens each note, rounding to the nearest tick: 480 ticks at gate 0.9 gives
            // 432. The minimum of one tick keeps note-off after note-on.
            long heard = std::max(1L, long(note.length * instrument.gate + 0.5));
            sounding.push_back({note.start, note.start + heard, note.key, note.velocity});
        }
    }
    return arrangement;
}

// Keeps only the last `bars` bars, for short test pieces that end exactly like the full one.
inline Arrangement lastBars(const Arrangement& full, long barTicks, long bars)
{
    // The cut falls on the first kept bar, or at 0 when the piece is shorter. For 40 bars of 1920
    // ticks and bars 8, the cut is 61440 and the part is 15360 ticks long. Notes starting before
    // the cut are dropped even if they sound past it.
    const long cut = std::max(0L, full.lengthTicks - bars * barTicks);
    Arrangement part;
    part.lengthTicks = full.lengthTicks - cut;
    for (const auto& [name, notes] : full.notesByInstrument) {
        auto& kept = part.notesByInstrument[name];
        for (SoundingNote note : notes)
            if (note.on >= cut) {
                note.on -= cut;
                note.off -= cut;
                kept.push_back(note);
            }
    }
    return part;
}

} // namespace midigen
