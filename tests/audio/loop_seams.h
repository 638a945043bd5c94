// Measures how much time each loop restart adds to a recording of a piece played over and
// over: the "gap" is how much later a pass starts than the previous pass's length allows.
#pragma once

#include "pcm_analysis.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

struct Seam {
    double gapSeconds = 0.0;   // extra time between the end of one pass and the next start
    double quietSeconds = 0.0; // longest stretch below -60 dBFS from the previous start on
    double similarity = 0.0;   // how well the next pass's opening matched the first one
};

inline constexpr double kSoundThreshold = 0.01;  // -40 dBFS: clearly audible
inline constexpr double kQuietThreshold = 0.001; // -60 dBFS: as good as silent under play
// Passes differ a little (effects and tails from before the restart), but not in shape.
inline constexpr double kSamePassSimilarity = 0.8;

// `passes` is how many starts the recording holds; the last pass need not be complete, only
// its first fifth of a second is used.
inline std::vector<Seam> measureSeams(const Samples& recording, int sampleRate, double pieceSeconds,
                                      int passes)
{
    const auto firstStart = firstAbove(recording, kSoundThreshold);
    if (!firstStart) throw std::runtime_error("the recording is silent");

    const std::size_t opening = std::size_t(0.2 * sampleRate);
    const auto seconds = [sampleRate](double s) { return std::ptrdiff_t(s * sampleRate); };
    const std::ptrdiff_t piece = seconds(pieceSeconds);

    std::vector<Seam> seams;
    std::ptrdiff_t previous = std::ptrdiff_t(*firstStart);
    for (int pass = 2; pass <= passes; ++pass) {
        const std::ptrdiff_t expected = previous + piece;
        // The restart may come late (waiting for the player's end report) but never early.
        const auto match =
            findRepeat(recording, *firstStart, opening,
                       std::size_t(std::max<std::ptrdiff_t>(0, expected - seconds(0.25))),
                       std::size_t(expected + seconds(6.0)), kSamePassSimilarity);
        if (!match || match->similarity < kSamePassSimilarity)
            throw std::runtime_error("pass " + std::to_string(pass) +
                                     " does not start like the first one");
        const auto start = std::ptrdiff_t(match->position);
        Seam seam;
        seam.gapSeconds = double(start - expected) / sampleRate;
        seam.similarity = match->similarity;
        seam.quietSeconds = double(longestQuietRun(recording, kQuietThreshold,
                                                   std::size_t(previous), std::size_t(start) + 1)) /
                            sampleRate;
        seams.push_back(seam);
        previous = start;
    }
    return seams;
}

} // namespace audiotest
