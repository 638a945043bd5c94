#include "scores/TTopForm.h"

#include "base/ErrorMsg.h"
#include "base/Okno.h"
#include "base/Preklad.h"
#include "scores/CisteJmeno.h"
#include "scores/TTabulka.h"
#include "scores/Win1250.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kolvar {

namespace {

constexpr long long MsZaDen = 86'400'000;
constexpr long long PrvniDen = -693'593;     // 1 January of the year 1
constexpr long long PosledniDen = 2'958'465; // 31 December 9999

std::string JmenoZaznamu(const TZaznam& z)
{
    const auto* znaky = reinterpret_cast<const char*>(z.Jmeno.data() + 1);
    // A table written by anything else may hold controls: shown without them, kept as they are.
    return CisteJmeno(Win1250NaUtf8(std::string_view(znaky, z.Jmeno[0])));
}

void NastavJmeno(TZaznam& z, const std::string& text)
{
    const std::string bajty = Utf8NaWin1250(text).substr(0, 255);
    z.Jmeno[0] = static_cast<std::uint8_t>(bajty.size());
    std::copy(bajty.begin(), bajty.end(), z.Jmeno.begin() + 1);
}

bool Prazdne(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

} // namespace

std::optional<KalendarniDen> DenZData(double datum)
{
    // Checked before any conversion: a file may hold NaN, infinities or any huge value.
    if (!std::isfinite(datum) || std::fabs(datum) > 3'000'000.0) return std::nullopt;
    // To the millisecond first, so that a time a hair before midnight counts as the next day;
    // the whole days are taken towards zero, as the time of day is never negative.
    const long long ms = std::llround(datum * static_cast<double>(MsZaDen));
    const long long dny = ms / MsZaDen;
    if (dny < PrvniDen || dny > PosledniDen) return std::nullopt;

    // The proleptic Gregorian calendar in 400-year eras, counted from 1 March of the year 0,
    // which lies 693,899 days before 30 December 1899.
    const long long z = dny + 693'899;
    const long long era = (z >= 0 ? z : z - 146'096) / 146'097;
    const long long dnyEry = z - era * 146'097;
    const long long rokEry = (dnyEry - dnyEry / 1460 + dnyEry / 36'524 - dnyEry / 146'096) / 365;
    const long long denRoku = dnyEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const long long mp = (5 * denRoku + 2) / 153;
    const int den = static_cast<int>(denRoku - (153 * mp + 2) / 5 + 1);
    const int mesic = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int rok = static_cast<int>(rokEry + era * 400 + (mesic <= 2 ? 1 : 0));
    return KalendarniDen{rok, mesic, den};
}

std::string TTopForm::TextNeulozeno()
{
    return Tr("TTopForm", "Tabulku nejlepších hráčů právě zapisuje jiná hra.\n"
                          "Váš výsledek nelze bezpečně uložit, a proto uložen nebude.");
}

TTopForm::TTopForm(Okno& okno, std::string adresar, std::vector<std::string> stareTabulky)
    : okno_(okno), adresar_(std::move(adresar)), stareTabulky_(std::move(stareTabulky))
{
}

std::vector<TopRadek> TTopForm::FormShow()
{
    std::vector<TopRadek> radky;
    try {
        TTabulka tabulka(okno_, adresar_, stareTabulky_);
        tabulka.Load();
        tabulka.XORData();
        for (int n = 1; n <= 5; ++n) {
            const TZaznam z = tabulka.Zaznam(n);
            radky.push_back({JmenoZaznamu(z), std::to_string(z.Body), DenZData(z.Datum)});
        }
    } catch (const std::exception& e) {
        ErrorMsg(okno_, 1001, e.what());
    }
    return radky;
}

bool TTopForm::ZadejJmeno(std::int32_t body)
{
    hracJmena_ = 0;
    return Zadej(body, Tr("TTopForm", "Zadejte své jméno:"), Jmeno);
}

bool TTopForm::ZadejJmeno(std::int32_t body, int hrac, const std::string& nabidka)
{
    hracJmena_ = hrac - 1;
    return Zadej(body, Arg(Tr("TTopForm", "Hráč %1, zadejte své jméno:"), {std::to_string(hrac)}),
                 nabidka);
}

bool TTopForm::Zadej(std::int32_t body, const std::string& vyzva, const std::string& nabidka)
{
    // Without a player's folder no table is kept, so there is nothing to enter a name for.
    if (adresar_.empty()) return false;
    try {
        TTabulka tabulka(okno_, adresar_, stareTabulky_);
        tabulka.Load();
        tabulka.XORData();
        if (!tabulka.BudeVTabulce(body)) return false;
        auto jmeno = okno_.nameDialog(Tr("TTopForm", "Nejlepší hráč"), vyzva, nabidka);
        if (jmeno) jmeno = CisteJmeno(*jmeno);
        // A blank name would store a row that names nobody.
        if (!jmeno || Prazdne(*jmeno)) return false;
        JmenoHrace(hracJmena_) = *jmeno;
        if (JmenoZadano) JmenoZadano(*jmeno);
        TZaznam z;
        NastavJmeno(z, *jmeno);
        z.Body = body;
        z.Datum = okno_.now();
        // Another game may have stored its result while the name was typed: the entry goes into
        // what the file holds now, and no other game writes between this reading and the save.
        const ZamekSouboru zamek = tabulka.Zamkni();
        // Written without the lock, the entry could be overwritten by the game that holds it, or
        // overwrite that game's own: the table is left as it is, and the player is told.
        if (zamek.Obsazen()) {
            okno_.showMessage(TextNeulozeno());
            return false;
        }
        if (!zamek.Drzen()) {
            tabulka.NelzeZamknout(zamek.Chyba());
            return false;
        }
        if (tabulka.NactiZnovu()) tabulka.XORData();
        if (!tabulka.BudeVTabulce(body)) return false;
        if (PredUlozenimZaznamu) PredUlozenimZaznamu(z);
        tabulka.VlozZaznam(z);
        tabulka.XORData();
        // A failed save has been reported; the name was taken all the same.
        tabulka.Save();
        if (PoUlozeniZaznamu) PoUlozeniZaznamu();
        return true;
    } catch (const std::exception& e) {
        ErrorMsg(okno_, 1000, e.what());
        return false;
    }
}

} // namespace kolvar
