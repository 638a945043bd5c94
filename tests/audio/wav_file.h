// Reads a RIFF/WAVE file's format and, for 16-bit PCM, its samples mixed down to mono.
#pragma once

#include "pcm_analysis.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

// Fields hold the raw values of the last fmt chunk before the data chunk; mono stays empty unless
// that format is 16-bit PCM with at least one channel.
struct WavFile {
    int formatTag = 0; // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    Samples mono;

    // Length is frames over rate, e.g. 44100 frames at 22050 Hz give 2.0; a zero rate gives 0
    // instead of dividing.
    double seconds() const { return sampleRate ? double(mono.size()) / sampleRate : 0.0; }
};

inline WavFile readWavFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), {}};
    // Reads are little-endian: bytes 0x34, 0x12 give 0x1234.
    const auto u16 = [&](std::size_t at) { return std::uint32_t(b[at] | b[at + 1] << 8); };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    const auto tagAt = [&](std::size_t at) {
        return std::string(b.begin() + long(at), b.begin() + long(at) + 4);
    };

    if (b.size() < 12 || tagAt(0) != "RIFF" || tagAt(8) != "WAVE")
        throw std::runtime_error(path + " is not a RIFF/WAVE file");

    WavFile wav;
    bool haveFormat = false;
    // The walk starts after the 12-byte header and goes on while a whole 8-byte tag-and-size
    // header still fits.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string tag = tagAt(at);
        const std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (body + size > b.size())
            throw std::runtime_error(path + ": chunk '" + tag + "' is cut short");
        // A fmt chunk under 16 bytes is passed over and leaves the format unset.
        if (tag == "fmt " && size >= 16) {
            wav.formatTag = int(u16(body));
            wav.channels = int(u16(body + 2));
            wav.sampleRate = int(u32(body + 4));
            wav.bitsPerSample = int(u16(body + 14));
            haveFormat = true;
        } else if (tag == "data") {
            if (!haveFormat) throw std::runtime_error(path + ": data comes before its format");
            // Any other format returns with its fields read and no samples.
            if (wav.formatTag != 1 || wav.bitsPerSample != 16 || wav.channels < 1) return wav;
            const std::size_t frameBytes = 2 * std::size_t(wav.channels);
            // A trailing partial frame is dropped.
            for (std::size_t f = body; f + frameBytes <= body + size; f += frameBytes) {
                float sum = 0.0f;
                for (int c = 0; c < wav.channels; ++c)
                    sum += float(std::int16_t(u16(f + 2 * std::size_t(c)))) / 32768.0f;
                wav.mono.push_back(sum / float(wav.channels));
            }
            return wav;
        }
        // A chunk of size 5 sends the walk on to body + 6.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    throw std::runtime_error(path + " has no data chunk");
}

} // namespace audiotest
