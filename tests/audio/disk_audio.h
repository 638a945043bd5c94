// Opens SDL_mixer on SDL's "disk" audio driver, which writes everything it plays to a raw
// file in real time, so the checks can listen to exactly what a player would hear.
#pragma once

#include "pcm_analysis.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace audiotest {

inline constexpr int kRate = 44100;

class DiskAudio {
public:
    // The raw file is removed again afterwards unless `keepRawFile` asks to look at it.
    explicit DiskAudio(std::filesystem::path rawFile, bool keepRawFile = false)
        : rawFile_(std::move(rawFile)), keepRawFile_(keepRawFile)
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", rawFile_.c_str(), 1);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // SDL_mixer tries Timidity before FluidSynth; where a timidity.cfg happens to be
        // installed it would take over. The game's music is made for FluidSynth.
        SDL_SetHint("SDL_MIXER_DISABLE_TIMIDITY", "1");
        if (SDL_Init(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
            std::string error = Mix_GetError();
            SDL_Quit();
            throw std::runtime_error("Mix_OpenAudio: " + error);
        }
        open_ = true;
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate != kRate || format != AUDIO_S16SYS || channels != 2) {
            close();
            throw std::runtime_error("the disk audio driver did not take 44.1 kHz 16-bit stereo");
        }
    }

    ~DiskAudio()
    {
        close();
        std::error_code ignored;
        if (!keepRawFile_) std::filesystem::remove(rawFile_, ignored);
    }

    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // Stops the device and returns everything it played, mixed down to mono.
    Samples recording()
    {
        close();
        std::ifstream in(rawFile_, std::ios::binary);
        std::vector<std::int16_t> raw;
        for (std::int16_t frame[2]; in.read(reinterpret_cast<char*>(frame), sizeof frame);)
            raw.insert(raw.end(), frame, frame + 2);
        Samples mono(raw.size() / 2);
        for (std::size_t i = 0; i < mono.size(); ++i)
            mono[i] = (float(raw[2 * i]) + float(raw[2 * i + 1])) / 65536.0f;
        return mono;
    }

private:
    std::filesystem::path rawFile_;
    bool keepRawFile_;
    bool open_ = false;

    void close()
    {
        if (!open_) return;
        Mix_CloseAudio();
        SDL_Quit();
        open_ = false;
    }
};

} // namespace audiotest
