#include "base/TUdaje.h"
#include "base/Preklad.h"

#include "base/Cesty.h"
#include "base/Okno.h"

namespace kolvar {

TUdaje::TUdaje(Okno& okno, std::vector<std::string> slozkyMap, std::function<void()> startUrovne)
    : okno_(okno), slozkyMap_(std::move(slozkyMap)), startUrovne_(std::move(startUrovne))
{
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
}

namespace {

// The file's own name, which may differ from the asked one in letter case.
std::string JmenoSouboru(const std::string& cesta) { return cesta.substr(cesta.rfind('/') + 1); }

} // namespace

bool TUdaje::MapaExistuje(const std::string& jmeno) const
{
    return NajdiSoubor(slozkyMap_, jmeno).has_value();
}

std::string TUdaje::CestaMapy(const std::string& jmeno) const
{
    if (auto cesta = NajdiSoubor(slozkyMap_, jmeno)) return *cesta;
    return (slozkyMap_.empty() ? std::string() : slozkyMap_.back()) + jmeno;
}

// A name is kept as the file is called, so that the status line and the first-map dialog show
// the file that is played.
void TUdaje::SetMapa(const std::string& jmeno)
{
    const auto cesta = NajdiSoubor(slozkyMap_, jmeno);
    if (!cesta) return;
    MapaUrovne = JmenoSouboru(*cesta);
    PisUroven();
}

void TUdaje::SetPrvniMapa(const std::string& jmeno)
{
    if (const auto cesta = NajdiSoubor(slozkyMap_, jmeno)) PrvniMapa = JmenoSouboru(*cesta);
}

void TUdaje::PridejSlozkuMap(const std::string& slozka)
{
    slozkyMap_.insert(slozkyMap_.begin(), slozka);
}

void TUdaje::SetHraje(bool hodnota)
{
    Hraje = hodnota;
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
    if (kde != std::string::npos) text.replace(kde, 7, std::to_string(Zivoty));
    return text;
}

} // namespace kolvar
