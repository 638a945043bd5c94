// Note names ("c4", "f#5", "bb3") and drum voice names ("kick") to MIDI key numbers.
#pragma once

#include <cctype>
#include <map>
#include <optional>
#include <string>

namespace midigen {

// c4 is middle C (key 60). The octave digit is mandatory, which keeps "b3" (B) and
// "bb3" (B flat) unambiguous.
inline std::optional<int> parsePitch(const std::string& text)
{
    static const std::map<char, int> semitoneOf{{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                {'g', 7}, {'a', 9}, {'b', 11}};
    if (text.size() < 2) return std::nullopt;
    auto letter = semitoneOf.find(text[0]);
    if (letter == semitoneOf.end()) return std::nullopt;

    int key = letter->second;
    std::size_t pos = 1;
    if (text[pos] == '#') {
        ++key;
        ++pos;
    } else if (text[pos] == 'b' && pos + 1 < text.size()) {
        --key;
        ++pos;
    }
    if (pos + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        return std::nullopt;

    key += 12 * (text[pos] - '0' + 1);
    if (key < 0 || key > 127) return std::nullopt;
    return key;
}

// Short names for the General MIDI percussion keys the scores use.
inline std::optional<int> parseDrumVoice(const std::string& name)
{
    static const std::map<std::string, int> keyOf{
        {"kick", 36},  {"rim", 37},      {"snare", 38},  {"clap", 39},    {"lotom", 45},
        {"hat", 42},   {"pedalhat", 44}, {"midtom", 47}, {"ohat", 46},    {"hitom", 50},
        {"crash", 49}, {"ride", 51},     {"tamb", 54},   {"cowbell", 56}, {"shaker", 70},
    };
    auto found = keyOf.find(name);
    if (found == keyOf.end()) return std::nullopt;
    return found->second;
}

} // namespace midigen
