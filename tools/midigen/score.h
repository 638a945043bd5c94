// In-memory form of a music score: instruments, named patterns and the order they play in.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace midigen {

// Ticks per quarter note. 480 divides evenly by 2, 3, 4, 8, 16 and 32, so every
// duration the score can express lands on a whole tick.
inline constexpr int kTicksPerQuarter = 480;

struct Instrument {
    std::string name;
    int channel = 0;  // 0-based MIDI channel; 9 is the General MIDI drum kit
    int program = -1; // 0-based General MIDI program, -1 = leave the channel's default
    int volume = 100; // CC 7
    int pan = 64;     // CC 10
    int reverb = 40;  // CC 91
    int chorus = 0;   // CC 93
    int velocity = 100;
    double gate = 0.9; // part of each note's length that actually sounds

    bool isDrumKit() const { return channel == 9; }
};

struct Note {
    long start = 0;  // ticks from the start of its bar (while parsing) or of its line
    long length = 0; // ticks
    int key = 60;
    int velocity = 100;
    bool tiedToNext = false; // merges with the same key starting right where this one ends
};

using Bar = std::vector<Note>;

// One instrument's part (or one drum voice's part) within a pattern.
struct Line {
    std::string instrument;
    std::vector<Bar> bars;
};

struct Pattern {
    std::string name;
    std::vector<Line> lines;
};

struct Score {
    int tempoBpm = 120;
    int beatsPerBar = 4;
    int beatUnit = 4;
    std::vector<Instrument> instruments;
    std::map<std::string, Pattern> patterns;
    // Sections in playing order; each section is one or more patterns played together.
    std::vector<std::vector<std::string>> form;

    long ticksPerBar() const { return long(beatsPerBar) * kTicksPerQuarter * 4 / beatUnit; }

    const Instrument* findInstrument(const std::string& name) const
    {
        for (const auto& instrument : instruments)
            if (instrument.name == name) return &instrument;
        return nullptr;
    }
};

} // namespace midigen
