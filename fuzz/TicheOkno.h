// A window that draws nothing and answers every dialog with Cancel, for the fuzz targets.
#pragma once

#include "game/Okno.h"

namespace kolvar::fuzz {

class TicheOkno : public Okno {
public:
    int chyb = 0;
    void setPanelText(int, const std::string&) override {}
    void showMessage(const std::string&) override {}
    void showErrorBox(const std::string&) override { ++chyb; }
    void setTimer(Casovac, bool) override {}
    void setItemEnabled(Polozka, bool) override {}
    void setItemChecked(Polozka, bool) override {}
    bool isItemChecked(Polozka) const override { return false; }
    void setPopupAuto(bool) override {}
    void showModal(Dialog) override {}
    void drawTile(int v, int, int) override
    {
        if (v < 0 || v > 120) __builtin_trap(); // a tile that does not exist
    }
    void closeWindow() override {}
    std::optional<std::string> openFileDialog(const std::string&) override { return {}; }
    std::optional<std::string> saveFileDialog(const std::string&) override { return {}; }
    std::optional<std::string> inputDialog(const std::string&, const std::string&,
                                           const std::string&) override { return {}; }
    double now() const override { return 45000.5; }
};

} // namespace kolvar::fuzz
