// The window operations the game needs: the one boundary between the rules and the toolkit.
#pragma once

#include "base/RadekPoradi.h"

#include <optional>
#include <string>
#include <vector>

namespace kolvar {

enum class Casovac { GameTimer, DemoTimer };

enum class Dialog { TopForm, AboutForm, PopisForm };

// Every menu item the game switches or reads, main menu first, then the pop-up menu.
enum class Polozka {
    menuHra,
    menuNova,
    menuZrusit,
    menuPauza,
    menuNacistPrvni,
    menuHudba,
    menuZvuky,
    menuNejlepsiHraci,
    menuKonec,
    menuEditor,
    menuEditovat,
    menuUlozit,
    menuNacist,
    menuNasledujiciMapa,
    menuSmazat,
    menuStetec,
    menuMaly,
    menuStredni,
    menuVelky,
    menuBarva,
    menuCerna,
    menuTmaveModra,
    menuZelena,
    menuSvetleModra,
    menuCervena,
    menuFialova,
    menuHneda,
    menuSeda,
    menuNapoveda,
    menuPravidlaHry,
    menuOHreKOLVAR,
    pmenuCerna,
    pmenuTmaveModra,
    pmenuZelena,
    pmenuSvetleModra,
    pmenuCervena,
    pmenuFialova,
    pmenuHneda,
    pmenuSeda,
    Pocet
};

// The colour item of the main menu and of the pop-up menu for a colour 0-7, the brush item for 0-2.
constexpr Polozka BarvaVMenu(int tag)
{
    return static_cast<Polozka>(static_cast<int>(Polozka::menuCerna) + tag);
}
constexpr Polozka BarvaVPopupu(int tag)
{
    return static_cast<Polozka>(static_cast<int>(Polozka::pmenuCerna) + tag);
}
constexpr Polozka StetecVMenu(int tag)
{
    return static_cast<Polozka>(static_cast<int>(Polozka::menuMaly) + tag);
}

enum class Tlacitko { Leve, Prave, Prostredni, Jine };

class Okno {
public:
    virtual ~Okno() = default;

    // Status line panel 0-3.
    virtual void setPanelText(int panel, const std::string& text) = 0;
    // The lives and score of player 0-3 in a game of several players, one text a player. Each new
    // game sends all four: the texts of its players, or "" for one not playing (for all four in
    // a game of one, whose panels 1 and 3 say it all). Panels 1 and 3 keep player 1's counters.
    virtual void setPlayerText(int hrac, const std::string& text) = 0;
    // The status line's free area right of the four panels; empty as the game starts.
    virtual void setStatusNote(const std::string& text) = 0;
    // Modal box with the application title as caption, no icon, one OK button.
    virtual void showMessage(const std::string& text) = 0;
    // The modal box of standings at the end of a game of several: who won, then one line a player
    // in score order, each after a square of the player's colour.
    virtual void showStandings(const std::string& nadpis, const std::vector<RadekPoradi>& radky)
    {
        std::string text = nadpis;
        for (const RadekPoradi& r : radky) text += "\n" + r.Text;
        showMessage(text);
    }
    // Modal error box ("Error", error icon, OK); "\r" in the text breaks the line.
    virtual void showErrorBox(const std::string& text) = 0;
    // Switching a timer on from off restarts its interval; to its current state changes nothing.
    virtual void setTimer(Casovac casovac, bool zapnout) = 0;
    virtual void setItemEnabled(Polozka polozka, bool povolit) = 0;
    virtual void setItemChecked(Polozka polozka, bool zaskrtnout) = 0;
    virtual bool isItemChecked(Polozka polozka) const = 0;
    // Whether the right mouse button opens the colour pop-up menu.
    virtual void setPopupAuto(bool zapnout) = 0;
    // Runs the dialog modally; returns when it is closed.
    virtual void showModal(Dialog dialog) = 0;
    // Draws tile v (0-120, 129-161: see MaDlazdici) opaquely with its top-left pixel at (px, py) of
    // the board, at once.
    virtual void drawTile(int v, int px, int py) = 0;
    virtual void closeWindow() = 0;
    // File dialogs for map files; the chosen path, or nothing on cancel.
    virtual std::optional<std::string> openFileDialog(const std::string& titulek) = 0;
    virtual std::optional<std::string> saveFileDialog(const std::string& pocatecniAdresar) = 0;
    // Input box with one edit line of at most 255 characters; the text on OK, nothing on cancel.
    virtual std::optional<std::string> inputDialog(const std::string& titulek,
                                                   const std::string& vyzva,
                                                   const std::string& hodnota) = 0;
    // The input box for a player's name: as inputDialog, its OK refused while the name is blank.
    virtual std::optional<std::string>
    nameDialog(const std::string& titulek, const std::string& vyzva, const std::string& hodnota)
    {
        return inputDialog(titulek, vyzva, hodnota);
    }
    // The local date and time as days since 30 December 1899, the fraction the time of day.
    virtual double now() const = 0;
};

} // namespace kolvar
