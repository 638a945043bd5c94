// Small measurements on recorded audio: levels, where sound starts, and where a known
// stretch of sound turns up again.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace audiotest {

using Samples = std::vector<float>; // mono, full scale = 1.0

inline double peakLevel(const Samples& s, std::size_t begin = 0, std::size_t end = SIZE_MAX)
{
    end = std::min(end, s.size());
    double peak = 0.0;
    for (std::size_t i = begin; i < end; ++i) peak = std::max(peak, double(std::abs(s[i])));
    return peak;
}

inline double rmsLevel(const Samples& s, std::size_t begin = 0, std::size_t end = SIZE_MAX)
{
    end = std::min(end, s.size());
    if (end <= begin) return 0.0;
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(end - begin));
}

inline std::optional<std::size_t> firstAbove(const Samples& s, double threshold,
                                             std::size_t from = 0)
{
    for (std::size_t i = from; i < s.size(); ++i)
        if (std::abs(s[i]) >= threshold) return i;
    return std::nullopt;
}

// Longest stretch in [begin, end) where the signal stays below `threshold`, in samples.
inline std::size_t longestQuietRun(const Samples& s, double threshold, std::size_t begin,
                                   std::size_t end)
{
    end = std::min(end, s.size());
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = begin; i < end; ++i) {
        run = std::abs(s[i]) < threshold ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

struct Match {
    std::size_t position = 0;
    double similarity = 0.0; // normalised cross-correlation, 1 = identical shape
};

namespace detail {

inline double similarityAt(const Samples& signal, const Samples& pattern, std::size_t at)
{
    double dot = 0.0, patternEnergy = 0.0, signalEnergy = 0.0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        dot += double(pattern[i]) * signal[at + i];
        patternEnergy += double(pattern[i]) * pattern[i];
        signalEnergy += double(signal[at + i]) * signal[at + i];
    }
    // A nearly silent stretch must not pass for the pattern just because its shape fits.
    if (signalEnergy < 0.1 * patternEnergy) return 0.0;
    return dot / std::sqrt(patternEnergy * signalEnergy);
}

inline Samples decimate(const Samples& s, std::size_t begin, std::size_t end, std::size_t factor)
{
    Samples out;
    for (std::size_t i = begin; i + factor <= end; i += factor) {
        float sum = 0.0f;
        for (std::size_t k = 0; k < factor; ++k) sum += s[i + k];
        out.push_back(sum / float(factor));
    }
    return out;
}

} // namespace detail

// Finds where signal[patternStart, patternStart + patternLength) first reappears within
// [searchBegin, searchEnd): the earliest place at least `goodEnough` alike, or failing that
// the most alike place. Searches a decimated copy first, then refines sample by sample.
inline std::optional<Match> findRepeat(const Samples& signal, std::size_t patternStart,
                                       std::size_t patternLength, std::size_t searchBegin,
                                       std::size_t searchEnd, double goodEnough)
{
    constexpr std::size_t kFactor = 4;
    constexpr std::size_t kPeakWidth = 128; // decimated samples to look past the first good one
    if (patternStart + patternLength > signal.size()) return std::nullopt;
    searchEnd = std::min(searchEnd, signal.size() - patternLength);
    if (searchBegin >= searchEnd) return std::nullopt;

    const Samples pattern =
        detail::decimate(signal, patternStart, patternStart + patternLength, kFactor);
    const Samples region =
        detail::decimate(signal, searchBegin, searchEnd + patternLength, kFactor);
    Match coarse;
    std::size_t stopAt = SIZE_MAX;
    for (std::size_t at = 0; at + pattern.size() <= region.size() && at < stopAt; ++at) {
        double similarity = detail::similarityAt(region, pattern, at);
        if (similarity > coarse.similarity) coarse = {searchBegin + at * kFactor, similarity};
        if (similarity >= goodEnough && stopAt == SIZE_MAX) stopAt = at + kPeakWidth;
    }
    if (coarse.similarity <= 0.0) return std::nullopt;

    const Samples fullPattern(signal.begin() + long(patternStart),
                              signal.begin() + long(patternStart + patternLength));
    Match fine;
    const std::size_t from = coarse.position > kFactor * 2 ? coarse.position - kFactor * 2 : 0;
    for (std::size_t at = from; at <= std::min(coarse.position + kFactor * 2, searchEnd); ++at) {
        double similarity = detail::similarityAt(signal, fullPattern, at);
        if (similarity > fine.similarity) fine = {at, similarity};
    }
    return fine;
}

} // namespace audiotest
