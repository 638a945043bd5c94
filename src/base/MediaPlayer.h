// A media player as the game drives it: one file, stop, rewind, play without waiting.
#pragma once

#include <string>

namespace kolvar {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void Open(const std::string& soubor) = 0;
    virtual void Stop() = 0;
    virtual void Rewind() = 0;
    // Whether the next Play reports its end; the report reaches TMainForm::HudbaNotify.
    virtual void SetNotify(bool notify) = 0;
    virtual void Play() = 0;
};

} // namespace kolvar
