// A window in which every operation does nothing and every dialog is cancelled: the base of the
// windows that show a game somewhere else or nowhere, each overriding only what it passes on.
#pragma once

#include "base/Okno.h"

#include <optional>
#include <string>

namespace kolvar {

class NecinneOkno : public Okno {
public:
    void setPanelText(int, const std::string&) override {}
    void setPlayerText(int, const std::string&) override {}
    void setStatusNote(const std::string&) override {}
    void showMessage(const std::string&) override {}
    void showErrorBox(const std::string&) override {}
    void setTimer(Casovac, bool) override {}
    void setItemEnabled(Polozka, bool) override {}
    void setItemChecked(Polozka, bool) override {}
    bool isItemChecked(Polozka) const override { return false; }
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
};

} // namespace kolvar
