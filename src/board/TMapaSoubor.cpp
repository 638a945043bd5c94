/*
 * Moves the board between memory and map files of DELKA_SOUBORU bytes. Load and Citelna open the
 * file read-only and hand any failure to HlasNacteni, which chooses by Puvod between the player's
 * plain message and numbered box 1003; Save reports its own failures as a message or box 1004.
 * Load ends with masking and the border even after a failure, so the board it leaves always has a
 * whole border.
 */
#include "board/TMapa.h"

#include "base/ErrorMsg.h"
#include "base/Okno.h"
#include "base/Preklad.h"
#include "base/Soubor.h"
#include "base/Texty.h"

#include <algorithm>
#include <vector>

namespace kolvar {

namespace {

void HlasNacteni(Okno& okno, Puvod puvod, const ChybaSouboru& e, const std::string& soubor)
{
    // Only a file the player named gets the message that carries the failure's kind.
    if (puvod == Puvod::Hrac)
        okno.showMessage(ZpravaNacteniMapy(e.Druh(), e.what(), soubor));
    else
        ErrorMsg(okno, 1003, TextChybySouboru(e.what(), soubor));
}

// A file the player picked by mistake (a text, a picture) is not read as a map of garbage.
void OverDelku(const Soubor& f, Puvod puvod)
{
    // Longer files fail too, and are reported under the short-content kind.
    if (puvod == Puvod::Hrac && f.Velikost() != static_cast<std::uint64_t>(TMapa::DELKA_SOUBORU))
        throw ChybaSouboru(Tr("ChybaSouboru", "Čtení za koncem souboru"), DruhChyby::KratkyObsah);
}

} // namespace

void TMapa::Load(const std::string& soubor, Puvod puvod)
{
    Vycisti(Prazdno); // the old board goes before the file is even opened
    try {
        // Read-only, so that a write-protected map still loads.
        Soubor f(soubor, Pristup::Cteni);
        OverDelku(f, puvod);
        const auto bunky = f.Precti(POCET_BUNEK);
        for (int y = 0; y < VYSKA; ++y)
            for (int x = 0; x < SIRKA; ++x) Nastav(x, y, bunky[Index(x, y)]);
        const auto jmeno = f.Precti(DELKA_JMENA);
        // jmeno[0] is the name's length, at most 255, so the copy never runs past the 256 bytes
        // read.
        DalsiMapa.assign(jmeno.begin() + 1, jmeno.begin() + 1 + jmeno[0]);
        f.Zavri();
    } catch (const ChybaSouboru& e) {
        // A partly read board is wiped again, so a failure never leaves cells of the bad file.
        Vycisti(Prazdno);
        HlasNacteni(okno_, puvod, e, soubor);
    } catch (const std::exception& e) {
        Vycisti(Prazdno);
        ErrorMsg(okno_, 1003, TextChybySouboru(e.what(), soubor));
    }
    // Whatever the file held, only wall colours survive and the border is whole.
    for (int y = 0; y < VYSKA; ++y)
        for (int x = 0; x < SIRKA; ++x)
            if (Data(x, y) >= 8) Nastav(x, y, Data(x, y) & 7);
    // The masking above turns a stray value such as 13 into 13 & 7 = 5; the border comes after it,
    // so edge cells end as BarvaOkraje whatever the file held.
    VytvorOkraj(BarvaOkraje);
}

bool TMapa::Citelna(const std::string& soubor, Puvod puvod, const std::string& jmeno)
{
    try {
        Soubor f(soubor, Pristup::Cteni);
        OverDelku(f, puvod);
        f.Precti(POCET_BUNEK);
        f.Precti(DELKA_JMENA);
        f.Zavri();
        return true;
    } catch (const ChybaSouboru& e) {
        // The typed name, when given, stands in the message instead of the path actually opened.
        HlasNacteni(okno_, puvod, e, jmeno.empty() ? soubor : jmeno);
        return false;
    } catch (const std::exception& e) {
        ErrorMsg(okno_, 1003, TextChybySouboru(e.what(), soubor));
        return false;
    }
}

void TMapa::Save(const std::string& soubor, Puvod puvod)
{
    try {
        std::vector<std::uint8_t> data(DELKA_SOUBORU, 0);
        std::copy(Pole.begin(), Pole.end(), data.begin());
        // The length goes in a single byte, hence at most 255 bytes of name.
        const std::string jmeno = OrizniBajty(DalsiMapa, DELKA_JMENA - 1);
        data[POCET_BUNEK] = static_cast<std::uint8_t>(jmeno.size());
        std::copy(jmeno.begin(), jmeno.end(), data.begin() + POCET_BUNEK + 1);
        ZapisSoubor(soubor, data);
    } catch (const std::exception& e) {
        if (puvod == Puvod::Hrac)
            okno_.showMessage(ZpravaUlozeniMapy(e.what(), soubor));
        else
            ErrorMsg(okno_, 1004, TextChybySouboru(e.what(), soubor));
    }
}

} // namespace kolvar
