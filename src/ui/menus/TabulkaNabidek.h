// The table of the game's menus: every item of the menu bar and of the board's pop-up in one place.
#pragma once

#include "ui/menus/RadekNabidky.h"
#include "ui/settings/Jazyk.h"

#include <vector>

namespace kolvar {

class TMainForm;

// What the menus ask of the window itself rather than of the game.
class CilNabidek {
public:
    virtual ~CilNabidek() = default;
    virtual void SetVelikost(int zoom) = 0;
    // Whether the window at this zoom fits the screen's available area.
    virtual bool VelikostSeVejde(int zoom) const = 0;
    virtual void SetCelaObrazovka(bool cela) = 0;
    virtual void SetJazyk(VolbaJazyka volba) = 0;
    // Recordings: a file played in the window, the last game's recording saved, a replay's speed.
    virtual void PrehratZaznam() = 0;
    virtual void UlozitZaznam() = 0;
    virtual bool MaZaznam() const = 0;
    virtual bool Prehrava() const = 0;
    virtual void SetRychlostPrehravani(int nasobek) = 0;
    // Whether so many players each have a way of steering, and why not when they have not.
    virtual bool HracuLzeRidit(int hracu) const = 0;
    virtual QString ProcNelzeRidit(int hracu) const = 0;
    // The dialog in which each player chooses how to steer.
    virtual void OtevriRizeni() = 0;
    // The dialog that hosts or joins a network game.
    virtual void HraPoSiti() = 0;
};

// jazyk: the language chosen at start-up, checked in Hra → Jazyk.
std::vector<RadekNabidky> TabulkaNabidek(TMainForm& hra, CilNabidek& okno, VolbaJazyka jazyk);

} // namespace kolvar
