// The ring-pickup chime: two quick strikes on a small metal bar, the second a fifth higher.
//
// A struck free bar rings at inharmonic partials (1 : 2.756 : 5.404 : 8.933), each one dying
// away exponentially, the high ones faster; that is what makes it sound like metal rather
// than an organ. Each partial has a slightly detuned twin so the tone shimmers a little.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace chimegen {

struct Partial {
    double ratio;     // frequency relative to the strike's fundamental
    double amplitude; // relative to the fundamental
    double decay;     // seconds to fall to 1/e
};

struct Strike {
    double time; // seconds from the start
    double frequency;
    double loudness;
};

inline constexpr int kSampleRate = 44100;
inline constexpr double kLength = 1.2;    // seconds; everything has died away by then
inline constexpr double kAttack = 0.004;  // a few milliseconds: no click, still a strike
inline constexpr double kFadeOut = 0.15;  // makes sure the file ends on exact silence
inline constexpr double kPeak = 0.7;      // -3 dBFS, leaves room when mixed with the music
inline constexpr double kDetune = 1.0025; // the shimmering twin of each partial
inline constexpr double kHighestFrequency = 16000.0;

inline const std::vector<Partial>& barPartials()
{
    static const std::vector<Partial> partials{
        {1.000, 1.00, 0.42},
        {2.756, 0.50, 0.20},
        {5.404, 0.26, 0.09},
        {8.933, 0.12, 0.05},
    };
    return partials;
}

inline const std::vector<Strike>& pickupStrikes()
{
    static const std::vector<Strike> strikes{
        {0.000, 1318.51, 0.85}, // E6
        {0.085, 1975.53, 1.00}, // B6
    };
    return strikes;
}

// Raised-cosine ramp from 0 to 1 over `length` seconds.
inline double ramp(double t, double length)
{
    if (t >= length) return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

inline std::vector<double> renderChime()
{
    const int frames = int(kLength * kSampleRate);
    std::vector<double> samples(frames, 0.0);
    for (const Strike& strike : pickupStrikes())
        for (const Partial& partial : barPartials()) {
            const double frequency = strike.frequency * partial.ratio;
            if (frequency * kDetune > kHighestFrequency) continue;
            for (int i = int(strike.time * kSampleRate); i < frames; ++i) {
                const double t = double(i) / kSampleRate - strike.time;
                const double envelope = strike.loudness * partial.amplitude * ramp(t, kAttack) *
                                        std::exp(-t / partial.decay);
                const double phase = 2.0 * std::numbers::pi * frequency * t;
                samples[i] += envelope * 0.5 * (std::sin(phase) + std::sin(phase * kDetune));
            }
        }

    for (int i = 0; i < frames; ++i)
        samples[i] *= ramp(double(frames - 1 - i) / kSampleRate, kFadeOut);

    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.0)
        for (double& s : samples) s *= kPeak / peak;
    return samples;
}

} // namespace chimegen
