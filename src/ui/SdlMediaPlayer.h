// Media players on SDL2_mixer: the looping MIDI music and the ring sound.
#pragma once

#include "game/MediaPlayer.h"

#include <functional>

namespace kolvar {

// Opens the audio device once; without one the players stay silent.
bool SpustZvuk();
void UkonciZvuk();

class SdlMediaPlayer : public MediaPlayer {
public:
    void Open(const std::string& soubor) override;
    void Stop() override;
    void Rewind() override;
    void SetNotify(bool notify) override;
    void Play() override;

    // Called on the GUI thread when a playback that asked for it has ended.
    std::function<void()> onNotify;
};

} // namespace kolvar
