// The map editor's commands and mouse painting on the main window's board.
#include "base/Preklad.h"
#include "game/TMainForm.h"

#include "base/Cesty.h"
#include "base/ChybaSouboru.h"
#include "base/TUdaje.h"
#include "base/Texty.h"
#include "board/TMapa.h"
#include "editor/TEditor.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace kolvar {

namespace {

// The text without the blanks around it.
std::string BezMezer(const std::string& text)
{
    const auto zacatek = text.find_first_not_of(" \t\r\n");
    if (zacatek == std::string::npos) return {};
    return text.substr(zacatek, text.find_last_not_of(" \t\r\n") - zacatek + 1);
}

// A typed map name: its last path component, at most 255 bytes, never ending in half a character.
// The directory goes first, so a long typed path still gives its file name.
std::string JmenoMapy(const std::string& napsano)
{
    std::string jmeno = TMainForm::FileSplit(napsano);
    if (jmeno.size() <= 255) return jmeno;
    std::size_t konec = 255;
    while (konec > 0 && (static_cast<unsigned char>(jmeno[konec]) & 0xC0) == 0x80) --konec;
    jmeno.resize(konec);
    return jmeno;
}

} // namespace

void TMainForm::FormMouseDown(Tlacitko tlacitko, int x, int y)
{
    if (!Editor || tlacitko != Tlacitko::Leve) return;
    Editor->SetTlacitko(true);
    FormMouseMove(x, y); // the press itself paints
}

void TMainForm::FormMouseMove(int x, int y)
{
    if (!Editor || !Mapa || !Editor->Maluje()) return;
    // Truncation toward zero: a position just left of or above the board still hits column/row 0.
    const int cx = x / VELIKOST_DLAZDICE;
    const int cy = y / VELIKOST_DLAZDICE;
    const int s = Editor->Stetec;
    const auto barva = static_cast<std::uint8_t>(Editor->Barva);
    auto stetec = [&](int bx, int by) {
        for (int i = bx - s; i <= bx + s; ++i)
            for (int j = by - s; j <= by + s; ++j)
                if (i > 0 && i < SIRKA - 1 && j > 0 && j < VYSKA - 1) Mapa->Nastav(i, j, barva);
    };
    // A quick drag reports positions cells apart: the brush runs along the straight line from the
    // last one (Bresenham), so a stroke has no gaps a snake could slip through.
    int px = Editor->MaPosledni ? Editor->PosledniX : cx;
    int py = Editor->MaPosledni ? Editor->PosledniY : cy;
    const int dx = std::abs(cx - px), sx = px < cx ? 1 : -1;
    const int dy = -std::abs(cy - py), sy = py < cy ? 1 : -1;
    for (int chyba = dx + dy;;) {
        stetec(px, py);
        if (px == cx && py == cy) break;
        const int dvojita = 2 * chyba;
        if (dvojita >= dy) {
            chyba += dy;
            px += sx;
        }
        if (dvojita <= dx) {
            chyba += dx;
            py += sy;
        }
    }
    Editor->MaPosledni = true;
    Editor->PosledniX = cx;
    Editor->PosledniY = cy;
}

void TMainForm::FormMouseUp(Tlacitko)
{
    // Any button ends painting, also the right one while the left is still held.
    if (Editor) Editor->SetTlacitko(false);
}

void TMainForm::menuEditovatClick()
{
    if (!Editor) return;
    // The attract mode runs exactly when editing is off.
    okno_.setTimer(Casovac::DemoTimer, Editor->Zapnuto);
    Editor->SetZapnuto(!Editor->Zapnuto);
    if (Editor->Zapnuto) menuSmazatClick();
}

void TMainForm::menuSmazatClick()
{
    if (!Mapa) return;
    // DalsiMapa stays: a new map inherits the successor of the last one loaded.
    Mapa->Vycisti(Prazdno);
    Mapa->VytvorOkraj(BarvaOkraje);
}

void TMainForm::pmenuCernaClick(int tag)
{
    if (Editor) Editor->SetBarva(tag);
}

void TMainForm::menuMalyClick(int tag)
{
    if (Editor) Editor->SetStetec(tag);
}

// The chosen path goes on whole: a path cut short would name another file than the one chosen
// (and confirmed for overwriting).
void TMainForm::menuUlozitClick()
{
    if (!Mapa) return;
    // The player's maps go into the player's folder, which the dialog can only open once it
    // exists. Should it not be made, the dialog starts elsewhere and the save reports its own
    // failure.
    try {
        VytvorSlozku(AdresarHrace);
    } catch (const std::exception&) {
    }
    PauzaProDialog();
    if (const auto cesta = okno_.saveFileDialog(AdresarHrace)) Mapa->Save(*cesta, Puvod::Hrac);
}

void TMainForm::menuNacistClick()
{
    if (!Mapa) return;
    PauzaProDialog();
    if (const auto cesta = okno_.openFileDialog(Tr("TMainForm", "Otevřít")))
        Mapa->Load(*cesta, Puvod::Hrac);
}

void TMainForm::menuNasledujiciMapaClick()
{
    if (!Mapa) return;
    PauzaProDialog();
    const auto text = okno_.inputDialog(
        Tr("TMainForm", "Vlastnosti mapy"),
        Tr("TMainForm", "Zadejte jméno souboru s následující mapou:"), Mapa->DalsiMapa);
    if (!text) return;
    // Not checked against the disk: the next map may well be drawn later. A blank name means no
    // next map; a name with nothing but folders in it names no file at all.
    const std::string jmeno = JmenoMapy(*text);
    if (!BezMezer(*text).empty() && (jmeno.empty() || jmeno == "." || jmeno == "..")) {
        okno_.showMessage(
            Arg(Tr("TMainForm", "„%1“ není jméno souboru s mapou."), {OrizniBajty(*text, 255)}));
        return;
    }
    Mapa->DalsiMapa = jmeno;
}

void TMainForm::menuNacistPrvniClick()
{
    if (!Udaje) return;
    PauzaProDialog();
    const auto text = okno_.inputDialog(Tr("TMainForm", "První mapa"),
                                        Tr("TMainForm", "Zadejte jméno souboru s první mapou:"),
                                        Udaje->PrvniMapa);
    // A blank name chooses nothing, as Cancel does.
    if (!text || BezMezer(*text).empty()) return;
    const std::string jmeno = JmenoMapy(*text);
    // A name no folder holds is a typing slip, told plainly; the first map stays.
    if (!Udaje->MapaExistuje(jmeno)) {
        okno_.showMessage(
            ZpravaNacteniMapy(DruhChyby::Nenalezen, "", jmeno.empty() ? BezMezer(*text) : jmeno));
        return;
    }
    // A file of that name that is no map (too short, a text) is told at once, as on the command
    // line, not when the next game cannot start.
    if (!Mapa || !Mapa->Citelna(Udaje->CestaMapy(jmeno), Puvod::Hrac, jmeno)) return;
    Udaje->SetPrvniMapa(jmeno);
}

bool TMainForm::PrvniMapaZCesty(const std::string& cesta)
{
    if (!Udaje || !Mapa || !Mapa->Citelna(cesta, Puvod::Hrac)) return false;
    // The folder goes first, so that the maps the first one names are found beside it.
    Udaje->PridejSlozkuMap(DirSplit(cesta));
    Udaje->SetPrvniMapa(FileSplit(cesta));
    return true;
}

} // namespace kolvar
