/*
 * Keeps the game's counters (level, map, lives, score, snakes and dead snakes) and those of each
 * player in a game of several, and writes every change at once to its status panel through the
 * window. Player 0's lives and score are Zivoty and Body, and players 1-3 use zivoty_ and body_.
 * The per-player accessors send player 0 to the single-player fields, so both views always agree.
 * Maps are looked up in the folders of slozkyMap_, or, once SetMapyVPameti has given a list, only
 * in that list.
 */
#include "base/TUdaje.h"
#include "base/Preklad.h"

#include "base/Cesty.h"
#include "base/Okno.h"

namespace kolvar {

TUdaje::TUdaje(Okno& okno, std::vector<std::string> slozkyMap, std::function<void()> startUrovne)
    : okno_(okno), slozkyMap_(std::move(slozkyMap)), startUrovne_(std::move(startUrovne))
{
    // Sets PrvniMapa only if the map is found; otherwise the field keeps its initial value.
    SetPrvniMapa("UROVEN1.MAP");
}

void TUdaje::PisUroven()
{
    okno_.setPanelText(
        0, Arg(Tr("TUdaje", "ÚROVEŇ - MAPA:  %1 - %2"), {std::to_string(Uroven), MapaUrovne}));
}

void TUdaje::PisHady()
{
    okno_.setPanelText(2, Arg(Tr("TUdaje", "HADŮ:  %1/%2"),
                              {std::to_string(Hadu - Mrtvych), std::to_string(Hadu)}));
}

void TUdaje::PisZivoty()
{
    okno_.setPanelText(1, Arg(Tr("TUdaje", "ŽIVOTŮ:  %1"), {std::to_string(Zivoty)}));
}

void TUdaje::PisBody()
{
    okno_.setPanelText(3, Arg(Tr("TUdaje", "BODŮ:  %1"), {std::to_string(Body)}));
}

void TUdaje::PisPanel(int panel)
{
    switch (panel) {
    case 0: PisUroven(); break;
    case 1: PisZivoty(); break;
    case 2: PisHady(); break;
    case 3: PisBody(); break;
    default: break;
    }
    // The players' texts tell lives and score too: a new language rewrites them with the panels.
    if ((panel == 1 || panel == 3) && Hracu > 1)
        for (int h = 0; h < Hracu && h < MaxHracu; ++h) PisHrace(h);
}

void TUdaje::SetUroven(std::int32_t hodnota)
{
    Uroven = hodnota;
    PisUroven();
}

void TUdaje::SetZivoty(std::int32_t hodnota)
{
    Zivoty = hodnota;
    PisZivoty();
    // Zivoty is also player 0's count, so in a game of several player 0's text is rewritten too.
    if (Hracu > 1) PisHrace(0);
}

void TUdaje::SetHadu(std::int32_t hodnota)
{
    Hadu = hodnota;
    PisHady();
}

void TUdaje::SetMrtvych(std::int32_t hodnota)
{
    Mrtvych = hodnota;
    PisHady();
}

void TUdaje::SetBody(std::int32_t hodnota)
{
    Body = hodnota;
    PisBody();
    if (Hracu > 1) PisHrace(0);
}

void TUdaje::PisHrace(int hrac)
{
    okno_.setPlayerText(hrac, Arg(Tr("TUdaje", "%1: ŽIVOTŮ %2 BODŮ %3"),
                                  {std::to_string(hrac + 1), std::to_string(ZivotyHrace(hrac)),
                                   std::to_string(BodyHrace(hrac))}));
}

void TUdaje::SetHracu(std::int32_t pocet, std::int32_t zivoty)
{
    Hracu = pocet;
    // Starts at 1 because SetZivoty and SetBody below set player 0. For example, SetHracu(2, 3)
    // gives zivoty_[1] = 3 and zivoty_[2] = zivoty_[3] = 0.
    for (int h = 1; h < MaxHracu; ++h) {
        zivoty_[h] = h < pocet ? zivoty : 0;
        body_[h] = 0;
    }
    // Runs after Hracu is set, so in a game of several these calls already write player 0's text.
    SetZivoty(zivoty);
    SetBody(0);
    // The window learns who plays: a text for each player of a game of several, none otherwise.
    for (int h = 0; h < MaxHracu; ++h) {
        if (pocet > 1 && h < pocet)
            PisHrace(h);
        else
            okno_.setPlayerText(h, "");
    }
}

// at() throws std::out_of_range for a player outside the arrays.
std::int32_t TUdaje::ZivotyHrace(int hrac) const { return hrac == 0 ? Zivoty : zivoty_.at(hrac); }

std::int32_t TUdaje::BodyHrace(int hrac) const { return hrac == 0 ? Body : body_.at(hrac); }

void TUdaje::SetZivotyHrace(int hrac, std::int32_t hodnota)
{
    // Player 0 goes through SetZivoty, so panel 1 is updated along with the player's text.
    if (hrac == 0) return SetZivoty(hodnota);
    zivoty_.at(hrac) = hodnota;
    PisHrace(hrac);
}

void TUdaje::SetBodyHrace(int hrac, std::int32_t hodnota)
{
    if (hrac == 0) return SetBody(hodnota);
    body_.at(hrac) = hodnota;
    PisHrace(hrac);
}

void TUdaje::PridejBodyVUrovni(std::int32_t body)
{
    // Only players whose BodujeVUrovni flag is set score, and the loop is bounded by both Hracu
    // and MaxHracu.
    for (int h = 0; h < Hracu && h < MaxHracu; ++h)
        if (BodujeVUrovni[h]) SetBodyHrace(h, BodyHrace(h) + body);
}

void TUdaje::HracNarazil(int hrac)
{
    // HracuVUrovni counts the players still in the level. When it reaches 0, SetHraje(false) ends
    // play without calling the level-start callback.
    SetZivotyHrace(hrac, ZivotyHrace(hrac) - 1);
    --HracuVUrovni;
    if (HracuVUrovni <= 0) SetHraje(false);
}

bool TUdaje::NekdoMaZivot() const
{
    for (int h = 0; h < Hracu && h < MaxHracu; ++h)
        if (ZivotyHrace(h) > 0) return true;
    return false;
}

std::string TUdaje::TextZivotuHracu() const
{
    std::string text;
    for (int h = 0; h < Hracu && h < MaxHracu; ++h) {
        if (!text.empty()) text += '\n';
        // The player's lives pick the plural form, and Tr fills in %n before Arg fills in %1. For
        // example, player 2 with 3 lives and no catalogue gives "Hráči 2 zbývají 3 životy.".
        text += Arg(Tr("TUdaje", "Hráči %1 zbývá %n životů.", nullptr, ZivotyHrace(h)),
                    {std::to_string(h + 1)});
    }
    return text;
}

namespace {

// The file's own name, which may differ from the asked one in letter case.
std::string JmenoSouboru(const std::string& cesta) { return cesta.substr(cesta.rfind('/') + 1); }

} // namespace

std::optional<TUdaje::NalezenaMapa> TUdaje::NajdiMapu(const std::string& jmeno) const
{
    // Without an in-memory list, NajdiSoubor searches the folders.
    if (!mapyVPameti_) {
        const auto cesta = NajdiSoubor(slozkyMap_, jmeno);
        if (!cesta) return std::nullopt;
        return NalezenaMapa{*cesta, JmenoSouboru(*cesta)};
    }
    // As in a folder: the exact name first, then the least that differs only in letter case.
    if (!HoleJmeno(jmeno)) return std::nullopt;
    const MapaVPameti* nalezena = nullptr;
    for (const auto& m : *mapyVPameti_) {
        if (m.Jmeno == jmeno) return NalezenaMapa{m.Cesta, m.Jmeno};
        // Ties go to the least name under std::string order, so the result does not depend on list
        // order. For example, a search for "uroven1.map" picks "UROVEN1.MAP" over "Uroven1.map"
        // because 'R' < 'r'.
        if (StejneAzNaVelikost(m.Jmeno, jmeno) && (!nalezena || m.Jmeno < nalezena->Jmeno))
            nalezena = &m;
    }
    if (!nalezena) return std::nullopt;
    return NalezenaMapa{nalezena->Cesta, nalezena->Jmeno};
}

bool TUdaje::MapaExistuje(const std::string& jmeno) const { return NajdiMapu(jmeno).has_value(); }

std::string TUdaje::CestaMapy(const std::string& jmeno) const
{
    if (auto mapa = NajdiMapu(jmeno)) return mapa->Cesta;
    // An unknown map gets a path in the last folder. PridejSlozkuMap inserts at the front, so this
    // fallback folder never changes; with no folders, the bare name is returned.
    return (slozkyMap_.empty() ? std::string() : slozkyMap_.back()) + jmeno;
}

// A name is kept as the file is called, so that the status line and the first-map dialog show
// the file that is played.
void TUdaje::SetMapa(const std::string& jmeno)
{
    const auto mapa = NajdiMapu(jmeno);
    // An unknown name leaves MapaUrovne and panel 0 as they were.
    if (!mapa) return;
    MapaUrovne = mapa->Jmeno;
    PisUroven();
}

void TUdaje::SetPrvniMapa(const std::string& jmeno)
{
    if (const auto mapa = NajdiMapu(jmeno)) PrvniMapa = mapa->Jmeno;
}

void TUdaje::PridejSlozkuMap(const std::string& slozka)
{
    slozkyMap_.insert(slozkyMap_.begin(), slozka);
}

void TUdaje::SetMapyVPameti(std::vector<MapaVPameti> mapy) { mapyVPameti_ = std::move(mapy); }

void TUdaje::SetHraje(bool hodnota)
{
    Hraje = hodnota;
    // The callback runs only when play starts, never when it stops.
    if (hodnota && startUrovne_) startUrovne_();
}

std::string TUdaje::TextZivotu() const
{
    if (Zivoty >= 0) return Tr("TUdaje", "Zbývá ti %n životů !", nullptr, Zivoty);
    // A count below zero (no game reaches one) takes the form of many, sign and all; the
    // catalogue's counts are never negative.
    constexpr std::int32_t Mnoho = 1'000'000;
    std::string text = Tr("TUdaje", "Zbývá ti %n životů !", nullptr, Mnoho);
    const auto kde = text.find(std::to_string(Mnoho));
    // 7 is the length of "1000000". For example, Zivoty = -2 turns the many-form text into "Zbývá
    // ti -2 životů !".
    if (kde != std::string::npos) text.replace(kde, 7, std::to_string(Zivoty));
    return text;
}

} // namespace kolvar
