/*
 * Keeps the editor's fields and the window's menu marks in step: each setter stores its value,
 * then checks or enables the matching items.
 */
#include "editor/TEditor.h"

#include "base/Okno.h"

namespace kolvar {

TEditor::TEditor(Okno& okno) : okno_(okno) { SetBarva(1); }

void TEditor::SetBarva(int barva)
{
    Barva = barva;
    // Colours outside 0-7 are stored but mark no item.
    if (barva >= 0 && barva <= 7) {
        okno_.setItemChecked(BarvaVMenu(barva), true);
        okno_.setItemChecked(BarvaVPopupu(barva), true);
    }
}

void TEditor::SetStetec(int stetec)
{
    Stetec = stetec;
    if (stetec >= 0 && stetec <= 2) okno_.setItemChecked(StetecVMenu(stetec), true);
}

void TEditor::SetZapnuto(bool zapnuto)
{
    Zapnuto = zapnuto;
    okno_.setPopupAuto(zapnuto);
    // Editing enables the map commands and disables starting a new game; leaving it does the
    // reverse.
    okno_.setItemChecked(Polozka::menuEditovat, zapnuto);
    for (auto p : {Polozka::menuUlozit, Polozka::menuNacist, Polozka::menuNasledujiciMapa,
                   Polozka::menuSmazat, Polozka::menuBarva, Polozka::menuStetec})
        okno_.setItemEnabled(p, zapnuto);
    okno_.setItemEnabled(Polozka::menuNova, !zapnuto);
}

} // namespace kolvar
