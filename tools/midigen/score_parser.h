// Reads the plain-text score format (see assets/music/gmnutrac.score for a commented example).
//
//   tempo 132                 quarter notes per minute
//   meter 4/4
//   instrument lead channel=1 program=81 volume=100 pan=64 reverb=40 chorus=0 velocity=100 gate=0.9
//   chord C c4 e4 g4          chord names start with a capital letter, pitches are lower case
//   pattern A
//     lead | e5/8 g5 c6/4 ... | % | ... |        "%" repeats the previous bar
//     drums kick | x... x... x... x... |         one character per step, X accent, o ghost
//   end
//   form A A+DRUMS B+DRUMS    "+" plays patterns together, as one section
//
// Melodic tokens: pitch, "r" (rest), chord name, or pitches joined by "+", then an optional
// "/N" duration (N = 1, 2, 4, 8, 16, 32; "." dots it, "t" makes it a triplet; without it the
// previous duration on the same source line is reused), "!" for an accent and "~" to tie it
// to the next note. A comment starts with "#" at the start of a line or after a blank.
#pragma once

#include "pitch.h"
#include "score.h"

#include <algorithm>
#include <istream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace midigen {

class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what)
    {
    }
};

// Members carry state from line to line and are never reset, so one parser reads one score.
class ScoreParser {
public:
    // Form sections are checked only after the last line, so a form line may name patterns defined
    // below it. Errors raised there report the number of the last line.
    Score parse(std::istream& in)
    {
        std::string text;
        while (std::getline(in, text)) {
            ++lineNumber_;
            statement(stripComment(text));
        }
        if (pattern_) fail("pattern '" + pattern_->name + "' has no 'end'");
        for (const auto& section : score_.form) checkSection(section);
        if (score_.form.empty()) fail("no 'form' line: nothing would play");
        return score_;
    }

private:
    Score score_;
    std::map<std::string, std::vector<int>> chords_;
    // Points into score_.patterns and is non-null only between 'pattern' and 'end'. New patterns
    // are inserted only while it is null.
    Pattern* pattern_ = nullptr;
    // Maps a header such as "lead" or "drums kick" to its index in the open pattern's lines. A
    // repeated header then appends bars to the same Line.
    std::map<std::string, std::size_t> lineIndexByHeader_; // continuation lines of a pattern
    int lineNumber_ = 0;

    // Patterns played together must be equally long, or one would fall silent mid-section.
    void checkSection(const std::vector<std::string>& section) const
    {
        std::size_t bars = 0;
        for (const auto& name : section) {
            auto pattern = score_.patterns.find(name);
            if (pattern == score_.patterns.end()) fail("form names unknown pattern '" + name + "'");
            // The first line stands for the whole pattern: endPattern rejects empty patterns and
            // pads every line to the longest, so all lines are equally long.
            std::size_t length = pattern->second.lines.front().bars.size();
            if (bars != 0 && length != bars)
                fail("patterns played together in '" + section.front() + "+...' differ in length");
            bars = length;
        }
    }

    // Being [[noreturn]] lets the callers end a branch with fail() and no return value.
    [[noreturn]] void fail(const std::string& what) const { throw ScoreError(lineNumber_, what); }

    // A '#' counts only at the start or after whitespace, so the sharp in "f#5" survives. "lead |
    // c4/4 # soft" keeps "lead | c4/4 ".
    static std::string stripComment(const std::string& text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1]))))
                return text.substr(0, i);
        return text;
    }

    static std::string trimmed(const std::string& text)
    {
        auto first = text.find_first_not_of(" \t");
        if (first == std::string::npos) return "";
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    }

    static std::vector<std::string> words(const std::string& text)
    {
        std::istringstream stream(text);
        std::vector<std::string> result;
        for (std::string word; stream >> word;) result.push_back(word);
        return result;
    }

    // Empty parts are kept: "A++B" yields "A", "", "B". The empty name then fails later, as an
    // unknown pattern or as a bad pitch.
    static std::vector<std::string> split(const std::string& text, char separator)
    {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (true) {
            auto end = text.find(separator, start);
            parts.push_back(text.substr(start, end - start));
            if (end == std::string::npos) return parts;
            start = end + 1;
        }
    }

    // Requiring that stoi used every character rejects "4x". Its out-of-range exception is caught
    // like any other.
    int number(const std::string& text, int low, int high) const
    {
        std::size_t used = 0;
        int value = 0;
        try {
            value = std::stoi(text, &used);
        } catch (const std::exception&) {
            fail("expected a number, got '" + text + "'");
        }
        if (used != text.size() || value < low || value > high)
            fail("'" + text + "' is not a number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return value;
    }

    void statement(const std::string& text)
    {
        // Any line containing '|' is taken as a part line before its keyword is looked at.
        if (text.find('|') != std::string::npos) return patternLine(text);
        auto w = words(text);
        if (w.empty()) return;
        const std::string& keyword = w[0];
        // 'end' is handled before the check below, since it is the one keyword allowed inside a
        // pattern.
        if (keyword == "end") return endPattern();
        if (pattern_) fail("only part lines and 'end' belong inside a pattern");
        if (keyword == "tempo" && w.size() == 2) {
            score_.tempoBpm = number(w[1], 20, 400);
        } else if (keyword == "meter" && w.size() == 2) {
            meter(w[1]);
        } else if (keyword == "instrument" && w.size() >= 2) {
            instrument(w);
        } else if (keyword == "chord" && w.size() >= 3) {
            chord(w);
        } else if (keyword == "pattern" && w.size() == 2) {
            beginPattern(w[1]);
        } else if (keyword == "form" && w.size() >= 2) {
            // Each word is one section. Repeated form lines append to the order.
            for (std::size_t i = 1; i < w.size(); ++i) score_.form.push_back(split(w[i], '+'));
        } else {
            fail("cannot understand '" + text + "'");
        }
    }

    void meter(const std::string& text)
    {
        auto slash = text.find('/');
        if (slash == std::string::npos) fail("meter must look like 4/4");
        score_.beatsPerBar = number(text.substr(0, slash), 1, 32);
        score_.beatUnit = number(text.substr(slash + 1), 1, 16);
        // Limiting the unit to 2, 4 or 8 keeps ticksPerBar whole: 6/8 gives 6*480*4/8 = 1440.
        if (score_.beatUnit != 2 && score_.beatUnit != 4 && score_.beatUnit != 8)
            fail("meter denominator must be 2, 4 or 8");
    }

    // Channel and program are written 1-based and stored 0-based, so channel=10 becomes the drum
    // kit's 9. The gate is given in percent: gate=90 becomes 0.9. A setting given twice keeps its
    // last value. The channel clash check runs after all settings are read.
    void instrument(const std::vector<std::string>& w)
    {
        if (score_.findInstrument(w[1])) fail("instrument '" + w[1] + "' defined twice");
        Instrument instrument;
        instrument.name = w[1];
        bool hasChannel = false;
        for (std::size_t i = 2; i < w.size(); ++i) {
            auto eq = w[i].find('=');
            if (eq == std::string::npos) fail("expected key=value, got '" + w[i] + "'");
            std::string key = w[i].substr(0, eq);
            std::string value = w[i].substr(eq + 1);
            if (key == "channel") {
                instrument.channel = number(value, 1, 16) - 1;
                hasChannel = true;
            } else if (key == "program") {
                instrument.program = number(value, 1, 128) - 1;
            } else if (key == "volume") {
                instrument.volume = number(value, 0, 127);
            } else if (key == "pan") {
                instrument.pan = number(value, 0, 127);
            } else if (key == "reverb") {
                instrument.reverb = number(value, 0, 127);
            } else if (key == "chorus") {
                instrument.chorus = number(value, 0, 127);
            } else if (key == "velocity") {
                instrument.velocity = number(value, 1, 127);
            } else if (key == "gate") {
                instrument.gate = number(value, 5, 100) / 100.0;
            } else {
                fail("unknown instrument setting '" + key + "'");
            }
        }
        if (!hasChannel) fail("instrument '" + instrument.name + "' needs channel=");
        for (const auto& other : score_.instruments)
            if (other.channel == instrument.channel)
                fail("instruments '" + other.name + "' and '" + instrument.name +
                     "' share a channel");
        score_.instruments.push_back(instrument);
    }

    void chord(const std::vector<std::string>& w)
    {
        // The capital letter is what keysOf uses to tell a chord from a pitch. Defining a chord
        // again replaces it.
        if (!std::isupper(static_cast<unsigned char>(w[1][0])))
            fail("chord names start with a capital letter");
        std::vector<int> keys;
        for (std::size_t i = 2; i < w.size(); ++i) keys.push_back(pitch(w[i]));
        chords_[w[1]] = keys;
    }

    int pitch(const std::string& text) const
    {
        auto key = parsePitch(text);
        if (!key) fail("'" + text + "' is not a pitch like c4, f#5 or bb3");
        return *key;
    }

    void beginPattern(const std::string& name)
    {
        if (score_.patterns.contains(name)) fail("pattern '" + name + "' defined twice");
        // operator[] creates the pattern. Clearing the header index makes repeated headers refer
        // only to this pattern's lines.
        pattern_ = &score_.patterns[name];
        pattern_->name = name;
        lineIndexByHeader_.clear();
    }

    // Lines shorter than the longest one repeat, so a one-bar groove can fill an eight-bar
    // pattern; they must divide it evenly, or the pattern was most likely mistyped.
    void endPattern()
    {
        if (!pattern_) fail("'end' without 'pattern'");
        if (pattern_->lines.empty()) fail("pattern '" + pattern_->name + "' is empty");
        std::size_t bars = 0;
        for (const auto& line : pattern_->lines) bars = std::max(bars, line.bars.size());
        for (auto& line : pattern_->lines) {
            if (bars % line.bars.size() != 0)
                fail("in pattern '" + pattern_->name + "', part '" + line.instrument + "' has " +
                     std::to_string(line.bars.size()) + " bars, which does not divide " +
                     std::to_string(bars));
            std::vector<Bar> once = line.bars;
            while (line.bars.size() < bars)
                line.bars.insert(line.bars.end(), once.begin(), once.end());
        }
        pattern_ = nullptr;
    }

    // The header is the words before the first '|': one word for a melodic part, two for a drum
    // voice. Each voice gets its own Line but keeps the kit's instrument name, so arrange merges
    // all voices under that instrument.
    void patternLine(const std::string& text)
    {
        if (!pattern_) fail("part lines belong inside 'pattern' ... 'end'");
        auto firstBar = text.find('|');
        auto header = words(text.substr(0, firstBar));
        if (header.empty() || header.size() > 2) fail("a part line starts with its instrument");
        const Instrument* instrument = score_.findInstrument(header[0]);
        if (!instrument) fail("unknown instrument '" + header[0] + "'");
        if (instrument->isDrumKit() != (header.size() == 2))
            fail(instrument->isDrumKit() ? "drum lines name a voice: 'drums kick | x... |'"
                                         : "only drum lines name a voice");

        std::string key = header.size() == 2 ? header[0] + " " + header[1] : header[0];
        auto [it, isNew] = lineIndexByHeader_.try_emplace(key, pattern_->lines.size());
        if (isNew) pattern_->lines.push_back(Line{instrument->name, {}});
        Line& line = pattern_->lines[it->second];

        int drumKey = 0;
        if (header.size() == 2) {
            auto voice = parseDrumVoice(header[1]);
            if (!voice) fail("unknown drum voice '" + header[1] + "'");
            drumKey = *voice;
        }

        // Passed by reference through the bars, so a duration carries across bars of one source
        // line but not to the next line.
        long duration = 0; // no carried duration at the start of a source line
        for (const auto& barText : splitBars(text.substr(firstBar))) {
            if (words(barText) == std::vector<std::string>{"%"}) {
                if (line.bars.empty()) fail("'%' needs a bar before it");
                // Copies the previous bar of this part, which may come from an earlier source line
                // with the same header.
                line.bars.push_back(line.bars.back());
            } else if (drumKey) {
                line.bars.push_back(gridBar(barText, drumKey, *instrument));
            } else {
                line.bars.push_back(melodicBar(barText, duration, *instrument));
            }
        }
    }

    // The text starts at the first '|', which is skipped. Each following '|' closes a bar: "| a |
    // b |" gives " a " and " b ". Blank text after the last '|' is allowed.
    std::vector<std::string> splitBars(const std::string& text) const
    {
        std::vector<std::string> bars;
        std::string current;
        for (char c : text.substr(1)) {
            if (c != '|') {
                current += c;
                continue;
            }
            if (words(current).empty()) fail("empty bar between '|'");
            bars.push_back(current);
            current.clear();
        }
        if (!words(current).empty()) fail("the last bar must be closed with '|'");
        return bars;
    }

    // Whitespace is dropped, so "x... x..." is 8 steps. In 4/4 with 16 steps each lasts 1920/16 =
    // 120 ticks, and each hit lasts one full step. splitBars never passes an empty bar, so the
    // step count is never zero.
    Bar gridBar(const std::string& text, int key, const Instrument& instrument) const
    {
        std::string steps;
        for (char c : text)
            if (!std::isspace(static_cast<unsigned char>(c))) steps += c;
        long barTicks = score_.ticksPerBar();
        if (barTicks % long(steps.size()) != 0)
            fail("a bar of " + std::to_string(steps.size()) + " steps does not fit the meter");
        long step = barTicks / long(steps.size());

        Bar bar;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            int velocity = 0;
            switch (steps[i]) {
            case '.':
            case '-': continue;
            case 'x': velocity = instrument.velocity; break;
            // An accent adds 25, capped at 127. A ghost note is 11/20 of the instrument velocity:
            // 100 gives 55, with a floor of 1.
            case 'X': velocity = std::min(127, instrument.velocity + 25); break;
            case 'o': velocity = std::max(1, instrument.velocity * 11 / 20); break;
            default: fail(std::string("unknown drum step '") + steps[i] + "'");
            }
            bar.push_back(Note{long(i) * step, step, key, velocity, false});
        }
        return bar;
    }

    // Trailing '~' and '!' may come in either order. A "/N" also sets the duration for later
    // tokens. A chord or "c4+e4" puts every key at the same position and length, and a rest only
    // advances. In 4/4, "c4/4 e4 g4/2" gives 480+480+960 = 1920 ticks, exactly a bar.
    Bar melodicBar(const std::string& text, long& duration, const Instrument& instrument) const
    {
        Bar bar;
        long position = 0;
        for (std::string token : words(text)) {
            bool tie = false;
            bool accent = false;
            while (!token.empty() && (token.back() == '~' || token.back() == '!')) {
                (token.back() == '~' ? tie : accent) = true;
                token.pop_back();
            }
            auto slash = token.find('/');
            if (slash != std::string::npos) {
                duration = parseDuration(token.substr(slash + 1));
                token.resize(slash);
            }
            if (token.empty()) fail("a note token needs a pitch, a chord or 'r'");
            if (duration == 0) fail("the first note of a line needs a duration, like c5/4");

            int velocity = std::min(127, instrument.velocity + (accent ? 20 : 0));
            if (token != "r")
                for (int key : keysOf(token))
                    bar.push_back(Note{position, duration, key, velocity, tie});
            position += duration;
        }
        if (position != score_.ticksPerBar())
            fail("bar '" + trimmed(text) + "' lasts " + beats(position) + " beats instead of " +
                 beats(score_.ticksPerBar()));
        return bar;
    }

    static std::string beats(long ticks)
    {
        std::ostringstream out;
        out << double(ticks) / kTicksPerQuarter;
        return out.str();
    }

    // Only one '.' or 't' suffix is taken. The ticks are 1920/N times the factor, rounded: /8.
    // gives 360, /8t gives 160, /32t gives 40.
    long parseDuration(std::string text) const
    {
        double factor = 1.0;
        if (!text.empty() && text.back() == '.') {
            factor = 1.5;
            text.pop_back();
        } else if (!text.empty() && text.back() == 't') {
            factor = 2.0 / 3.0;
            text.pop_back();
        }
        int division = number(text, 1, 32);
        // For positive values, clearing the lowest set bit leaves zero only for a power of two, so
        // 1, 2, 4, 8, 16 and 32 pass.
        if ((division & (division - 1)) != 0) fail("durations are /1, /2, /4 ... /32");
        return long(kTicksPerQuarter * 4 / division * factor + 0.5);
    }

    std::vector<int> keysOf(const std::string& token) const
    {
        // melodicBar rejects empty tokens and handles "r" itself, so token[0] exists and is a
        // chord initial or a pitch letter.
        if (std::isupper(static_cast<unsigned char>(token[0]))) {
            auto chord = chords_.find(token);
            if (chord == chords_.end()) fail("unknown chord '" + token + "'");
            return chord->second;
        }
        std::vector<int> keys;
        for (const auto& part : split(token, '+')) keys.push_back(pitch(part));
        return keys;
    }
};

} // namespace midigen
