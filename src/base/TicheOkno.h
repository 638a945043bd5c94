// A window that shows nothing: for the game's tools, benchmarks and fuzzing. It keeps the error
// boxes it was asked to show and the check marks, so the rules behave as in the real window.
#pragma once

#include "base/Okno.h"

#include <array>
#include <string>
#include <vector>

namespace kolvar {

class TicheOkno : public Okno {
public:
    std::vector<std::string> chyby;

    TicheOkno()
    {
        zaskrtnuto_[static_cast<int>(Polozka::menuHudba)] = true;
        zaskrtnuto_[static_cast<int>(Polozka::menuZvuky)] = true;
    }

    void setPanelText(int, const std::string&) override {}
    void setPlayerText(int, const std::string&) override {}
    void setStatusNote(const std::string&) override {}
    void showMessage(const std::string&) override {}
    void showErrorBox(const std::string& text) override { chyby.push_back(text); }
    void setTimer(Casovac, bool) override {}
    void setItemEnabled(Polozka, bool) override {}
    void setItemChecked(Polozka p, bool v) override { zaskrtnuto_[static_cast<int>(p)] = v; }
    bool isItemChecked(Polozka p) const override { return zaskrtnuto_[static_cast<int>(p)]; }
    void setPopupAuto(bool) override {}
    void showModal(Dialog) override {}
    void drawTile(int, int, int) override {}
    void closeWindow() override {}
    std::optional<std::string> openFileDialog(const std::string&) override { return {}; }
    std::optional<std::string> saveFileDialog(const std::string&) override { return {}; }
    std::optional<std::string> inputDialog(const std::string&, const std::string&,
                                           const std::string&) override
    {
        return {};
    }
    double now() const override { return 45000.5; }

private:
    std::array<bool, static_cast<int>(Polozka::Pocet)> zaskrtnuto_{};
};

} // namespace kolvar
