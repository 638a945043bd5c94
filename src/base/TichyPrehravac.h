// A media player that plays nothing: for tests of the window, benchmarks and tools.
#pragma once

#include "base/MediaPlayer.h"

namespace kolvar {

class TichyPrehravac : public MediaPlayer {
public:
    void Open(const std::string&) override {}
    void Stop() override {}
    void Rewind() override {}
    void SetNotify(bool) override {}
    void Play() override {}
};

} // namespace kolvar
