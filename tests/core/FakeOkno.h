// A recording stand-in for the main window: it keeps the drawn screen, the status texts, the menu
// and timer states, and every box shown; dialogs answer from scripted queues.
#pragma once

#include "base/Okno.h"
#include "board/Bunky.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kolvar::test {

class FakeOkno : public Okno {
public:
    FakeOkno()
    {
        obrazovka.fill(-1);
        povoleno.fill(true);
        for (auto p : {Polozka::menuZrusit, Polozka::menuPauza, Polozka::menuUlozit,
                       Polozka::menuNacist, Polozka::menuNasledujiciMapa, Polozka::menuSmazat,
                       Polozka::menuStetec, Polozka::menuBarva})
            povoleno[static_cast<int>(p)] = false;
        for (auto p : {Polozka::menuHudba, Polozka::menuZvuky, Polozka::menuMaly,
                       Polozka::menuTmaveModra, Polozka::pmenuTmaveModra})
            zaskrtnuto[static_cast<int>(p)] = true;
        timery[static_cast<int>(Casovac::DemoTimer)] = true;
    }

    // The tile last drawn at each cell, -1 where nothing was drawn; indexed like TMapa::Pole.
    std::array<int, POCET_BUNEK> obrazovka{};
    int kresleni = 0; // tiles drawn so far
    std::array<std::string, 4> panely{"ÚROVEŇ - MAPA:", "ŽIVOTŮ:", "HADŮ:", "BODY:"};
    std::string poznamka;            // the free area of the status line
    std::vector<std::string> zpravy; // plain messages
    // The standings boxes: who won, then the lines with their players.
    struct Poradi {
        std::string nadpis;
        std::vector<RadekPoradi> radky;
    };
    std::vector<Poradi> poradi;
    std::vector<std::string> chyby; // error boxes
    std::vector<Dialog> dialogy;    // modal dialogs shown
    // The players' texts of a game of several.
    std::array<std::string, 4> hraci;
    std::array<bool, 2> timery{};
    std::array<bool, static_cast<int>(Polozka::Pocet)> povoleno{};
    std::array<bool, static_cast<int>(Polozka::Pocet)> zaskrtnuto{};
    bool popupAuto = false;
    bool zavreno = false;
    double cas = 45000.5; // 15 March 2023, noon

    // Answers of the dialogs, taken in order; an empty queue answers Cancel.
    std::deque<std::optional<std::string>> odpovediVstupu;
    std::deque<std::optional<std::string>> odpovediOtevrit;
    std::deque<std::optional<std::string>> odpovediUlozit;
    struct Vstup {
        std::string titulek, vyzva, hodnota;
    };
    std::vector<Vstup> vstupy;
    std::vector<std::string> titulkyOtevrit;
    std::vector<std::string> adresareUlozit;
    // Runs while a plain message or a modal dialog is open, as the nested loop would.
    std::function<void()> behemModalu;

    int Obrazovka(int x, int y) const { return obrazovka[VYSKA * x + y]; }
    bool Timer(Casovac c) const { return timery[static_cast<int>(c)]; }
    bool Povoleno(Polozka p) const { return povoleno[static_cast<int>(p)]; }
    bool Zaskrtnuto(Polozka p) const { return zaskrtnuto[static_cast<int>(p)]; }

    void setPanelText(int panel, const std::string& text) override { panely.at(panel) = text; }
    void setPlayerText(int hrac, const std::string& text) override { hraci.at(hrac) = text; }
    void setStatusNote(const std::string& text) override { poznamka = text; }
    void showMessage(const std::string& text) override
    {
        zpravy.push_back(text);
        if (behemModalu) behemModalu();
    }
    void showStandings(const std::string& nadpis, const std::vector<RadekPoradi>& radky) override
    {
        poradi.push_back({nadpis, radky});
        if (behemModalu) behemModalu();
    }
    void showErrorBox(const std::string& text) override
    {
        chyby.push_back(text);
        if (behemModalu) behemModalu();
    }
    void setTimer(Casovac c, bool zapnout) override { timery[static_cast<int>(c)] = zapnout; }
    void setItemEnabled(Polozka p, bool v) override { povoleno[static_cast<int>(p)] = v; }
    void setItemChecked(Polozka p, bool v) override
    {
        // Radio groups: a mark given to one item is taken from the others of its group.
        auto skupina = [](Polozka q) {
            const int i = static_cast<int>(q);
            if (i >= static_cast<int>(Polozka::menuMaly) &&
                i <= static_cast<int>(Polozka::menuVelky))
                return 1;
            if (i >= static_cast<int>(Polozka::menuCerna) &&
                i <= static_cast<int>(Polozka::menuSeda))
                return 2;
            if (i >= static_cast<int>(Polozka::pmenuCerna) &&
                i <= static_cast<int>(Polozka::pmenuSeda))
                return 3;
            return 0;
        };
        if (v && skupina(p) != 0)
            for (int i = 0; i < static_cast<int>(Polozka::Pocet); ++i)
                if (skupina(static_cast<Polozka>(i)) == skupina(p)) zaskrtnuto[i] = false;
        zaskrtnuto[static_cast<int>(p)] = v;
    }
    bool isItemChecked(Polozka p) const override { return zaskrtnuto[static_cast<int>(p)]; }
    void setPopupAuto(bool v) override { popupAuto = v; }
    void showModal(Dialog d) override
    {
        dialogy.push_back(d);
        if (behemModalu) behemModalu();
    }
    void drawTile(int v, int px, int py) override
    {
        obrazovka[VYSKA * (px / VELIKOST_DLAZDICE) + py / VELIKOST_DLAZDICE] = v;
        ++kresleni;
    }
    void closeWindow() override { zavreno = true; }
    std::optional<std::string> openFileDialog(const std::string& titulek) override
    {
        titulkyOtevrit.push_back(titulek);
        return Vezmi(odpovediOtevrit);
    }
    std::optional<std::string> saveFileDialog(const std::string& adresar) override
    {
        adresareUlozit.push_back(adresar);
        return Vezmi(odpovediUlozit);
    }
    std::optional<std::string> inputDialog(const std::string& titulek, const std::string& vyzva,
                                           const std::string& hodnota) override
    {
        vstupy.push_back({titulek, vyzva, hodnota});
        return Vezmi(odpovediVstupu);
    }
    double now() const override { return cas; }

private:
    static std::optional<std::string> Vezmi(std::deque<std::optional<std::string>>& fronta)
    {
        if (fronta.empty()) return std::nullopt;
        auto odpoved = fronta.front();
        fronta.pop_front();
        return odpoved;
    }
};

} // namespace kolvar::test
