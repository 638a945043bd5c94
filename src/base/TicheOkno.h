// A window that shows nothing: for the game's tools, benchmarks and fuzzing. It keeps the error
// boxes it was asked to show and the check marks, so the rules behave as in the real window.
#pragma once

#include "base/NecinneOkno.h"

#include <array>
#include <string>
#include <vector>

namespace kolvar {

class TicheOkno : public NecinneOkno {
public:
    std::vector<std::string> chyby;

    TicheOkno()
    {
        zaskrtnuto_[static_cast<int>(Polozka::menuHudba)] = true;
        zaskrtnuto_[static_cast<int>(Polozka::menuZvuky)] = true;
    }

    void showErrorBox(const std::string& text) override { chyby.push_back(text); }
    void setItemChecked(Polozka p, bool v) override { zaskrtnuto_[static_cast<int>(p)] = v; }
    bool isItemChecked(Polozka p) const override { return zaskrtnuto_[static_cast<int>(p)]; }
    double now() const override { return 45000.5; }

private:
    std::array<bool, static_cast<int>(Polozka::Pocet)> zaskrtnuto_{};
};

} // namespace kolvar
