// A media player for tests that records the calls made on it.
#pragma once

#include "base/MediaPlayer.h"

#include <string>
#include <vector>

namespace kolvar::test {

class FakeMediaPlayer : public MediaPlayer {
public:
    std::string soubor;
    std::vector<std::string> volani; // "Open", "Stop", "Rewind", "Notify", "Play" in order

    void Open(const std::string& s) override
    {
        soubor = s;
        volani.push_back("Open");
    }
    void Stop() override { volani.push_back("Stop"); }
    void Rewind() override { volani.push_back("Rewind"); }
    void SetNotify(bool n) override { volani.push_back(n ? "Notify" : "NoNotify"); }
    void Play() override { volani.push_back("Play"); }
};

} // namespace kolvar::test
