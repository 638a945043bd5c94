// A window that costs nothing, so that benchmarks measure the rules alone.
#pragma once

#include "game/MediaPlayer.h"
#include "game/Nahoda.h"
#include "game/Okno.h"

#include <random>

namespace kolvar::bench {

// Every override does nothing or returns an empty value, so the rules run with no drawing, timers
// or dialogs, and each dialog reads as cancelled.
class NulloveOkno : public Okno {
public:
    // Read only by isItemChecked; set it false to have the sounds menu item read unchecked.
    bool zvuky = true;
    void setPanelText(int, const std::string&) override {}
    void showMessage(const std::string&) override {}
    void showErrorBox(const std::string&) override {}
    void setTimer(Casovac, bool) override {}
    void setItemEnabled(Polozka, bool) override {}
    void setItemChecked(Polozka, bool) override {}
    // Only the sounds item can read checked, and only while zvuky is true.
    bool isItemChecked(Polozka p) const override { return p == Polozka::menuZvuky && zvuky; }
    void setPopupAuto(bool) override {}
    void showModal(Dialog) override {}
    void drawTile(int, int, int) override {}
    void closeWindow() override {}
    std::optional<std::string> openFileDialog(const std::string&) override { return {}; }
    std::optional<std::string> saveFileDialog(const std::string&) override { return {}; }
    std::optional<std::string> inputDialog(const std::string&, const std::string&,
                                           const std::string&) override { return {}; }
    // A fixed clock: time never moves for code that reads now().
    double now() const override { return 45000.5; }
};

class TichyPrehravac : public MediaPlayer {
public:
    void Open(const std::string&) override {}
    void Stop() override {}
    void Rewind() override {}
    void SetNotify(bool) override {}
    void Play() override {}
};

// Randomize does nothing, so one seed gives the same sequence on every run.
class MtNahoda : public Nahoda {
public:
    explicit MtNahoda(unsigned seed = 1) : generator_(seed) {}
    // Returns 0 to n-1 inclusive, e.g. Random(4) gives 0, 1, 2 or 3; n must be at least 1 for that
    // range to exist.
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }
    void Randomize() override {}

private:
    std::mt19937 generator_;
};

} // namespace kolvar::bench
