#include "board/TMapa.h"

#include "base/ErrorMsg.h"
#include "base/Soubor.h"
#include "base/Texty.h"

#include <algorithm>
#include <vector>

namespace kolvar {

void TMapa::Load(const std::string& soubor)
{
    Vycisti(Prazdno); // the old board goes before the file is even opened
    try {
        // Read-only, so that a write-protected map still loads.
        Soubor f(soubor, Pristup::Cteni);
        const auto bunky = f.Precti(POCET_BUNEK);
        for (int y = 0; y < VYSKA; ++y)
            for (int x = 0; x < SIRKA; ++x) Nastav(x, y, bunky[Index(x, y)]);
        const auto jmeno = f.Precti(DELKA_JMENA);
        DalsiMapa.assign(jmeno.begin() + 1, jmeno.begin() + 1 + jmeno[0]);
        f.Zavri();
    } catch (const std::exception& e) {
        Vycisti(Prazdno);
        ErrorMsg(okno_, 1003, TextChybySouboru(e.what(), soubor));
    }
    // Whatever the file held, only wall colours survive and the border is whole.
    for (int y = 0; y < VYSKA; ++y)
        for (int x = 0; x < SIRKA; ++x)
            if (Data(x, y) >= 8) Nastav(x, y, Data(x, y) & 7);
    VytvorOkraj(BarvaOkraje);
}

bool TMapa::Citelna(const std::string& soubor)
{
    try {
        Soubor f(soubor, Pristup::Cteni);
        f.Precti(POCET_BUNEK);
        f.Precti(DELKA_JMENA);
        f.Zavri();
        return true;
    } catch (const std::exception& e) {
        ErrorMsg(okno_, 1003, TextChybySouboru(e.what(), soubor));
        return false;
    }
}

void TMapa::Save(const std::string& soubor)
{
    try {
        std::vector<std::uint8_t> data(DELKA_SOUBORU, 0);
        std::copy(Pole.begin(), Pole.end(), data.begin());
        const std::string jmeno = OrizniBajty(DalsiMapa, DELKA_JMENA - 1);
        data[POCET_BUNEK] = static_cast<std::uint8_t>(jmeno.size());
        std::copy(jmeno.begin(), jmeno.end(), data.begin() + POCET_BUNEK + 1);
        ZapisSoubor(soubor, data);
    } catch (const std::exception& e) {
        ErrorMsg(okno_, 1004, TextChybySouboru(e.what(), soubor));
    }
}

} // namespace kolvar
