#include "base/TUdaje.h"

#include "base/Okno.h"

#include <string_view>
#include <sys/stat.h>

namespace kolvar {

TUdaje::TUdaje(Okno& okno, std::string adresar, std::function<void()> startUrovne)
    : okno_(okno), adresar_(std::move(adresar)), startUrovne_(std::move(startUrovne))
{
    SetPrvniMapa("UROVEN1.MAP");
}

void TUdaje::PisUroven()
{
    okno_.setPanelText(0, "ÚROVEŇ - MAPA:  " + std::to_string(Uroven) + " - " + MapaUrovne);
}

void TUdaje::PisHady()
{
    okno_.setPanelText(2, "HADŮ:  " + std::to_string(Hadu - Mrtvych) + "/" + std::to_string(Hadu));
}

void TUdaje::SetUroven(std::int32_t hodnota)
{
    Uroven = hodnota;
    PisUroven();
}

void TUdaje::SetZivoty(std::int32_t hodnota)
{
    Zivoty = hodnota;
    okno_.setPanelText(1, "ŽIVOTŮ:  " + std::to_string(Zivoty));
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
    okno_.setPanelText(3, "BODŮ:  " + std::to_string(Body));
}

bool TUdaje::MapaExistuje(const std::string& jmeno) const
{
    // Map names are bare file names: anything that could leave the program directory names no map.
    // A zero byte would end the name early for the system and make it name another file.
    if (jmeno.empty() || jmeno == "." || jmeno == ".." ||
        jmeno.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        return false;
    struct stat st {};
    return ::stat((adresar_ + jmeno).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void TUdaje::SetMapa(const std::string& jmeno)
{
    if (!MapaExistuje(jmeno)) return;
    MapaUrovne = jmeno;
    PisUroven();
}

void TUdaje::SetPrvniMapa(const std::string& jmeno)
{
    if (MapaExistuje(jmeno)) PrvniMapa = jmeno;
}

void TUdaje::SetHraje(bool hodnota)
{
    Hraje = hodnota;
    if (hodnota && startUrovne_) startUrovne_();
}

std::string TUdaje::TextZivotu() const
{
    if (Zivoty == 1) return "Zbývá ti poslední život !";
    if (Zivoty >= 2 && Zivoty <= 4) return "Zbývají ti " + std::to_string(Zivoty) + " životy !";
    return "Zbývá ti " + std::to_string(Zivoty) + " životů !";
}

} // namespace kolvar
