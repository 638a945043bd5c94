#include "snakes/THad.h"
#include "base/Preklad.h"

#include "base/Nahoda.h"
#include "base/TUdaje.h"
#include "board/TMapa.h"
#include "snakes/Hriste.h"

namespace kolvar {

namespace {

// Piece code of a cell value within its block of eleven. The remainder is signed and truncating
// on purpose: walls and the empty cell give -8 to -1, which no rule below acts on.
int KodDilu(std::uint8_t hodnota) { return (static_cast<int>(hodnota) - 8) % 11; }

} // namespace

THad::THad(Hriste& hriste, std::uint8_t paleta, std::uint8_t inteligence) : hriste_(hriste)
{
    Smer = SmerNecinny;
    Inteligence = inteligence;
    Barva = static_cast<std::uint8_t>(paleta * 11 + 8);
    Umisti();
    hriste_.Mapa.Nastav(X, Y, Barva);
}

THad::THad(Hriste& hriste, const StavHada& stav)
    : X(stav.X), Y(stav.Y), Smer(stav.Smer), Barva(stav.Barva), Inteligence(stav.Inteligence),
      CisloHrace(stav.CisloHrace), Narazil(stav.Narazil), hriste_(hriste)
{
}

THad::~THad() = default;

StavHada THad::Stav() const
{
    return {X, Y, Smer, Barva, Inteligence, static_cast<std::int8_t>(CisloHrace), Narazil};
}

void THad::Umisti()
{
    const TMapa& mapa = hriste_.Mapa;
    for (int pokus = 0; pokus < PokusuUmisteni; ++pokus) {
        X = static_cast<std::uint8_t>(hriste_.Random.Random(60) + 1);
        Y = static_cast<std::uint8_t>(hriste_.Random.Random(36) + 1);
        bool vyhovuje = Pruchozi[mapa.Data(X, Y)];
        for (int smer = 0; vyhovuje && smer < 4; ++smer)
            vyhovuje = Pruchozi[mapa.DataVeSmeru(X, Y, smer)];
        if (vyhovuje) return;
    }
    throw ChybaUmisteni(Tr("THad", "Pro hada nezbylo volné políčko"));
}

bool THad::Volno(int smer) const { return Pruchozi[hriste_.Mapa.DataVeSmeru(X, Y, smer)]; }

int THad::NahodnyPridavek()
{
    int h = hriste_.Random.Random(5);
    if (hriste_.Random.Random(256) > Inteligence) h += hriste_.Random.Random(61);
    return h;
}

void THad::VyberSmer() { Smer = static_cast<std::uint8_t>(hriste_.Random.Random(4)); }

void THad::Zatoc(std::uint8_t smer)
{
    // Only a head piece is rewritten: the start piece and a piece turned earlier in this tick
    // stay. A head piece means a live direction, so Tvary is never read with a state.
    const int kod = KodDilu(hriste_.Mapa.Data(X, Y));
    if (kod >= 1 && kod <= 4 && Smer < 4)
        hriste_.Mapa.Nastav(X, Y, static_cast<std::uint8_t>(Barva + Tvary[Smer * 4 + smer]));
    Smer = smer;
}

void THad::PosunDopredu()
{
    Zatoc(Smer);
    X = static_cast<std::uint8_t>(X + Smery[Smer].dx);
    Y = static_cast<std::uint8_t>(Y + Smery[Smer].dy);
    hriste_.Mapa.Nastav(X, Y, static_cast<std::uint8_t>(Barva + Smer + 1));
    TUdaje& udaje = hriste_.Udaje;
    if (JeHrac())
        udaje.SetBodyHrace(CisloHrace, udaje.BodyHrace(CisloHrace) + udaje.Uroven / 2 + 1);
}

THad* THad::Krok()
{
    THad* dalsi = Dalsi.get();
    if (Smer < 4) {
        KrokZiveho();
    } else if (Smer < 8) {
        TahMizeni();
        TahMizeni();
    }
    return dalsi;
}

void THad::KrokZiveho()
{
    OvladejSe();
    TUdaje& udaje = hriste_.Udaje;
    switch (hriste_.Mapa.DataVeSmeru(X, Y, Smer)) {
    case Prazdno: PosunDopredu(); break;
    case Bonus200:
        if (hriste_.ZvukKolecka) hriste_.ZvukKolecka();
        PosunDopredu();
        if (JeHrac()) udaje.SetBodyHrace(CisloHrace, udaje.BodyHrace(CisloHrace) + 200);
        break;
    case Bonus500:
        if (hriste_.ZvukKolecka) hriste_.ZvukKolecka();
        PosunDopredu();
        if (JeHrac()) udaje.SetBodyHrace(CisloHrace, udaje.BodyHrace(CisloHrace) + 500);
        break;
    case ExtraZivot:
        if (hriste_.ZvukKolecka) hriste_.ZvukKolecka();
        PosunDopredu();
        if (JeHrac()) udaje.SetZivotyHrace(CisloHrace, udaje.ZivotyHrace(CisloHrace) + 1);
        break;
    default:
        if (JeHrac()) SrazkaHlavou();
        Naraz();
        break;
    }
}

void THad::SrazkaHlavou()
{
    const int x = X + Smery[Smer].dx;
    const int y = Y + Smery[Smer].dy;
    // The players step in their order, before the computer snakes: one with a lower number has
    // already moved in this tick, so its head there is where it has just arrived.
    for (THad* jiny : hriste_.Hraci)
        if (jiny != nullptr && jiny != this && jiny->CisloHrace < CisloHrace && jiny->Smer < 4 &&
            jiny->X == x && jiny->Y == y)
            jiny->Naraz();
}

void THad::Naraz()
{
    TUdaje& udaje = hriste_.Udaje;
    Zatoc(Smer);
    Smer = static_cast<std::uint8_t>(Opacny[Smer] + 4);
    Narazil = true;
    if (JeHrac()) {
        // The player's snake stays on the board as it crashed.
        Smer = SmerNecinny;
        udaje.HracNarazil(CisloHrace);
    } else {
        udaje.PridejBodyVUrovni(20);
    }
}

// One move of the walk back along the trail: the piece read tells where the trail goes on; the
// start piece ends the walk and stays on the board.
void THad::TahMizeni()
{
    if (Smer >= 8) return;
    TUdaje& udaje = hriste_.Udaje;
    switch (KodDilu(hriste_.Mapa.Data(X, Y))) {
    case 0:
        Smer = SmerNecinny;
        udaje.SetMrtvych(udaje.Mrtvych + 1);
        if (udaje.Mrtvych == udaje.Hadu) {
            udaje.PridejBodyVUrovni(1000);
            udaje.SetHraje(false);
        }
        return;
    case 7: Smer = Smer == 6 ? 5 : 4; break;
    case 8: Smer = Smer == 4 ? 5 : 6; break;
    case 9: Smer = Smer == 6 ? 7 : 4; break;
    case 10: Smer = Smer == 4 ? 7 : 6; break;
    default: break;
    }
    hriste_.Mapa.Nastav(X, Y, Prazdno);
    X = static_cast<std::uint8_t>(X + Smery[Smer - 4].dx);
    Y = static_cast<std::uint8_t>(Y + Smery[Smer - 4].dy);
}

} // namespace kolvar
