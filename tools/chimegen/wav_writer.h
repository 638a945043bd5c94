// Writes mono 16-bit PCM RIFF/WAVE files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace chimegen {

namespace detail {

inline void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back((value >> (8 * i)) & 0xFF);
}

inline void putTag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

} // namespace detail

// Samples are in [-1, 1]; anything outside is clipped rather than wrapped around.
inline std::vector<std::uint8_t> encodeWave(const std::vector<double>& samples, int sampleRate)
{
    using detail::putLittleEndian;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    detail::putTag(out, "RIFF");
    putLittleEndian(out, 36 + dataBytes, 4);
    detail::putTag(out, "WAVE");

    detail::putTag(out, "fmt ");
    putLittleEndian(out, 16, 4); // size of the fmt chunk
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * 2, 4); // bytes per second
    putLittleEndian(out, 2, 2);              // bytes per frame
    putLittleEndian(out, 16, 2);             // bits per sample

    detail::putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    for (double sample : samples) {
        long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        putLittleEndian(out, std::uint32_t(std::int16_t(value)) & 0xFFFF, 2);
    }
    return out;
}

inline bool writeWaveFile(const std::string& path, const std::vector<double>& samples,
                          int sampleRate)
{
    const auto bytes = encodeWave(samples, sampleRate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace chimegen
